#pragma once
// An output named on the command line: standard output for "-" where the option takes it, else a
// file that appears whole or not at all (Engine::AtomicFile). It is opened before the run, so a
// folder that takes no file fails the run at once, and put in place by Finish, so a run that
// fails or stops on the way leaves an earlier file of that name as it was.
#include "engine/core/AtomicFile.h"

#include <memory>
#include <ostream>
#include <string>

class OutputFile {
public:
    enum class StandardOutput { ALLOWED, NOT_ALLOWED };

    // Throws OutputError naming the option and the target when the file cannot be created.
    OutputFile(const std::string& option, const std::string& target, StandardOutput standardOutput);

    std::ostream& Stream();
    // Flushes what is written and puts the file in place; throws OutputError naming the option,
    // the target and the reason when any of it could not be written.
    void Finish();

private:
    std::string _name;
    std::unique_ptr<Engine::AtomicFile> _file;
};
