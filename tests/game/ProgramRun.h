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

// `hexclash ARGUMENTS` (arguments already quoted where needed), its output kept in `scratch`.
inline ProgramOutcome RunHexclash(const std::string& arguments, const std::filesystem::path& scratch) {
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    const std::string command = Quoted(HEXCLASH_BINARY) + " " + arguments + " >" + Quoted(out.string()) + " 2>" +
                                Quoted(err.string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

} // namespace Testing
