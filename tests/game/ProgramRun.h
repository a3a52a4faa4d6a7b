#pragma once
// Running the built hexclash program from a test: its exit status and what it wrote to standard
// output and standard error, captured in files of a scratch folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Testing {

struct ProgramOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `PROGRAM ARGUMENTS` (arguments already quoted where needed), its output kept in `scratch`;
// standard output goes to `standardOutput` instead when one is named (and then reads as empty);
// `shellPrefix` runs first in the same shell (e.g. "ulimit -f 2;").
inline ProgramOutcome RunProgram(const std::string& program, const std::string& arguments,
                                 const std::filesystem::path& scratch, const std::string& standardOutput = "",
                                 const std::string& shellPrefix = "") {
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    std::filesystem::remove(out);
    const std::string command = shellPrefix + Quoted(program) + " " + arguments + " >" +
                                Quoted(standardOutput.empty() ? out.string() : standardOutput) + " 2>" +
                                Quoted(err.string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

// `hexclash ARGUMENTS`, the program built with the tests.
inline ProgramOutcome RunHexclash(const std::string& arguments, const std::filesystem::path& scratch,
                                  const std::string& standardOutput = "", const std::string& shellPrefix = "") {
    return RunProgram(HEXCLASH_BINARY, arguments, scratch, standardOutput, shellPrefix);
}

}  // namespace Testing
