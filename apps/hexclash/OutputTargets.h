#pragma once
// The files a run is to write, checked before anything is opened against each other and against
// what the run must keep: an output never replaces a file of the preference store (the store,
// its journal, its write-ahead log, a copy moved aside), the log or lock file, an input of the run,
// another output or the file standard output or error goes to, nor an existing path that is no
// regular file (a device, a pipe, a directory). Paths are compared as the files they name, with
// symbolic links, "." and ".." resolved and hard links known by their inode, so
// "D/./prefs.sqlite3" and a link to it are the store too. Standard output ("-") is always allowed
// where an option takes it. A refusal is bad input.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class OutputTargets {
public:
    struct Refusal : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Standard output and standard error, when they go to files, are kept from the start.
    OutputTargets();

    // The files of the data directory a run uses (`dataDirectory`, when it names one) and of the
    // player's own data directory, which a run may not open but whose progress an output would
    // destroy just as well.
    void KeepPlayerData(const std::optional<std::string>& dataDirectory);
    // A file the run reads; `what` names it in a refusal ("the scenario file itself").
    void KeepInput(const std::string& what, const std::filesystem::path& file);

    // Each checks the target of `option` against everything kept and claimed so far and claims
    // it; throws Refusal with one line naming the option, the target and what it is.
    // A text output, which may go to standard output.
    void ClaimStream(const std::string& option, const std::string& target);
    // A picture, written as PNG: a name that says another format (".jpg") is refused too.
    void ClaimPng(const std::string& option, const std::string& target);

private:
    struct KeptFile {
        std::string what;
        std::filesystem::path file;  // resolved
    };
    // A file of a preference store: one named `store` (resolved) or beginning with its name, in
    // the store's folder.
    struct KeptStore {
        std::string what;
        std::filesystem::path store;
    };

    void KeepDataDirectory(const std::filesystem::path& directory);
    void Claim(const std::string& option, const std::string& target, const std::string& hint);
    // What the resolved `file` is among the kept files, or empty.
    std::string KeptAs(const std::filesystem::path& file) const;
    static bool IsFileOfStore(const std::filesystem::path& file, const std::filesystem::path& store);

    std::vector<KeptFile> _files;
    std::vector<KeptStore> _stores;
};
