// Standard output stays a stream of its own: it is checked once flushed, and never renamed.
#include "OutputFile.h"

#include "OutputError.h"

#include <iostream>

namespace {

constexpr const char* STANDARD_OUTPUT = "-";

}  // namespace

OutputFile::OutputFile(const std::string& option, const std::string& target, StandardOutput standardOutput)
    : _name(option + " " + target) {
    // Leaving _file null is what marks standard output for Stream and Finish. Where it is not
    // allowed, "-" goes on to be opened as a file of that name.
    if (target == STANDARD_OUTPUT && standardOutput == StandardOutput::ALLOWED) return;
    try {
        _file = std::make_unique<Engine::AtomicFile>(target);
    } catch (const Engine::AtomicFile::Error& error) {
        // The file's own error is turned into OutputError, so callers have one type to catch.
        throw OutputError(_name + ": cannot be opened for writing: " + error.what());
    }
}

std::ostream& OutputFile::Stream() { return _file ? _file->Stream() : std::cout; }

void OutputFile::Finish() {
    if (!_file) return OutputError::CheckFlushed(std::cout, _name);
    try {
        // Without this call the target is not replaced.
        _file->Commit();
    } catch (const Engine::AtomicFile::Error& error) {
        throw OutputError(_name + ": cannot be written: " + error.what());
    }
}
