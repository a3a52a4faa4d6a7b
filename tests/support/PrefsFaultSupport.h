#pragma once
// Helpers for putting the preference store in harm's way: a scratch folder per test, a forked child
// that runs a piece of the store's work under a file-size limit or without root's power to write
// through permission bits, and another process holding a lock on the store. Tests run as root in
// CI, and root ignores a file's mode; the child drops to the unprivileged "nobody" user, so a
// read-only file is read-only for it too.
#include "TempDirectory.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace Testing {

constexpr uid_t NOBODY = 65534;

// A fresh, unique folder, removed afterwards; open to every user, so a child without privileges
// can work in it unless a test narrows it.
class ScratchFolder {
public:
    ScratchFolder() : _folder("hexclash-prefs") { chmod(Path().c_str(), 0777); }
    // Widened again so the removal can reach whatever a test locked away inside.
    ~ScratchFolder() { chmod(Path().c_str(), 0777); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TempDirectory _folder;
};

struct ChildLimits {
    bool unprivileged = false;             // drop to "nobody" when running as root
    rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes any one file may grow to
};

// Runs `body` in a forked child and returns what it returned: "" when everything it checked held,
// else what went wrong. A child killed by a signal (SIGXFSZ, say) returns that. The child ignores
// SIGXFSZ as the program does, so a file-size limit shows as a failed write.
inline std::string InChild(const ChildLimits& limits, const std::function<std::string()>& body) {
    int ends[2];
    if (pipe(ends) != 0) return "cannot make a pipe";
    const pid_t child = fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        close(ends[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        if (limits.unprivileged && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(3);
        const rlimit size{limits.fileSizeLimit, limits.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(4);
        std::string verdict;
        try {
            verdict = body();
        } catch (const std::exception& error) {
            verdict = std::string("threw: ") + error.what();
        }
        const ssize_t written = write(ends[1], verdict.data(), verdict.size());
        _exit(written == static_cast<ssize_t>(verdict.size()) ? 0 : 5);
    }
    close(ends[1]);
    std::string verdict;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) verdict.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "the child was killed by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "the child failed to set up, status " + std::to_string(WEXITSTATUS(status));
    return verdict;
}

// Another process's hold on the store: a child that runs `begin` (e.g. "BEGIN EXCLUSIVE", or a
// read inside "BEGIN" for a reader's lock) and keeps the transaction open until this is destroyed.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& file, const std::string& sql) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        _child = fork();
        if (_child == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            char held = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
                            ? 1
                            : 0;
            if (write(ready[1], &held, 1) != 1) _exit(1);
            char ignored;
            while (read(release[0], &ignored, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        _release = release[1];
        char held = 0;
        _held = read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Held() const { return _held; }
    // Ends the other process, and its hold with it.
    void Release() {
        if (_child <= 0) return;
        close(_release);
        waitpid(_child, nullptr, 0);
        _child = -1;
    }

private:
    pid_t _child = -1;
    int _release = -1;
    bool _held = false;
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Testing
