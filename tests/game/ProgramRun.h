#pragma once
// Running the built hexclash program from a test: its exit status and what it wrote to standard
// output and standard error, captured in files of a scratch folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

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

// The program started in the background, for a test that signals it while it runs; standard
// output and error go to files of `scratch`, read once it has ended.
class StartedProgram {
public:
    // `HEXCLASH ARGUMENTS` after `environment` (e.g. "SDL_VIDEODRIVER=dummy"), through env(1).
    StartedProgram(const std::string& environment, const std::string& arguments, std::filesystem::path scratch)
        : _scratch(std::move(scratch)) {
        const std::string command = "exec env " + environment + " " + Quoted(HEXCLASH_BINARY) + " " + arguments + " >" +
                                    Quoted((_scratch / "stdout").string()) + " 2>" +
                                    Quoted((_scratch / "stderr").string());
        _pid = fork();
        if (_pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~StartedProgram() {
        if (_pid > 0 && !_ended) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Polls `condition` until it holds or the program has ended or `seconds` have passed.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            if (waitpid(_pid, &_status, WNOHANG) == _pid) {
                _ended = true;
                return condition();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) const { kill(_pid, signal); }
    // The wait status (WIFEXITED, WTERMSIG...) once it has ended.
    int Wait() {
        if (!_ended) waitpid(_pid, &_status, 0);
        _ended = true;
        return _status;
    }
    std::string Out() const { return ReadFile(_scratch / "stdout"); }
    std::string Err() const { return ReadFile(_scratch / "stderr"); }

private:
    std::filesystem::path _scratch;
    pid_t _pid = -1;
    int _status = 0;
    bool _ended = false;
};

}  // namespace Testing
