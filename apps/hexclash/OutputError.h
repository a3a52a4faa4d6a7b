#pragma once
// An output of the program that cannot be opened or written (a full disk, a closed pipe): not the
// input's fault, so the command exits with status 1 and one line naming the output and the reason.
#include <ostream>
#include <stdexcept>
#include <string>

struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;

    // Flushes `stream`; throws naming `name` when this or any earlier write to it failed.
    static void CheckFlushed(std::ostream& stream, const std::string& name);
};
