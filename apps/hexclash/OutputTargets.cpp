// Every target is resolved the way Engine::AtomicFile resolves it, so the file compared is the
// file that would be replaced.
#include "OutputTargets.h"

#include "engine/core/AtomicFile.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/DataDirectoryLock.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* STANDARD_OUTPUT = "-";

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return a == b || fs::equivalent(a, b, error);
}

bool HasNameOf(const fs::path& file, const fs::path& store) {
    return file.filename().string().rfind(store.filename().string(), 0) == 0;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Standard output and error redirected to a file: an output renamed over it would cut the
// summary or the error lines off from where they are read.
OutputTargets::OutputTargets() {
    KeepInput("where standard output goes (standard output is -)", "/dev/stdout");
    KeepInput("where standard error goes", "/dev/stderr");
}

void OutputTargets::KeepPlayerData(const std::optional<std::string>& dataDirectory) {
    if (dataDirectory) KeepDataDirectory(*dataDirectory);
    if (const auto own = Engine::DataDirectory::DefaultPath()) KeepDataDirectory(*own);
}

void OutputTargets::KeepDataDirectory(const fs::path& directory) {
    const fs::path folder = Engine::AtomicFile::Resolve(directory);
    const std::string what = "a file of the preference store in " + directory.string();
    _stores.push_back({what, folder / Engine::DataDirectory::PREFS_FILE});
    // A store that is a link to another place keeps its journal beside the file it links to.
    _stores.push_back({what, Engine::AtomicFile::Resolve(directory / Engine::DataDirectory::PREFS_FILE)});
    _files.push_back({"the log file of " + directory.string(),
                      Engine::AtomicFile::Resolve(directory / Engine::DataDirectory::LOG_FILE)});
    _files.push_back({"the lock file of " + directory.string(),
                      Engine::AtomicFile::Resolve(directory / Engine::DataDirectoryLock::LOCK_FILE)});
}

void OutputTargets::KeepInput(const std::string& what, const fs::path& file) {
    _files.push_back({what, Engine::AtomicFile::Resolve(file)});
}

void OutputTargets::ClaimStream(const std::string& option, const std::string& target) {
    if (target == STANDARD_OUTPUT) return;
    Claim(option, target, " (standard output is -)");
}

void OutputTargets::ClaimPng(const std::string& option, const std::string& target) {
    const std::string extension = LowerCase(fs::path(target).extension().string());
    if (!extension.empty() && extension != ".png")
        throw Refusal(option + " " + target + ": the picture is written as PNG, so its name must end in .png");
    Claim(option, target, "");
}

void OutputTargets::Claim(const std::string& option, const std::string& target, const std::string& hint) {
    const std::string name = option + " " + target;
    if (const std::string refusal = Engine::AtomicFile::RefusalOf(target); !refusal.empty())
        throw Refusal(name + ": " + refusal + hint);
    const fs::path file = Engine::AtomicFile::Resolve(target);
    if (const std::string kept = KeptAs(file); !kept.empty()) throw Refusal(name + ": is " + kept);
    _files.push_back({"the file of " + option + " too", file});
}

std::string OutputTargets::KeptAs(const fs::path& file) const {
    for (const KeptFile& kept : _files)
        if (SameFile(kept.file, file)) return kept.what;
    for (const KeptStore& kept : _stores)
        if (IsFileOfStore(file, kept.store)) return kept.what;
    return "";
}

// By name in the store's folder (so a journal or a moved-aside copy not yet made counts too), and
// by inode for every file of the store there is (so a hard link elsewhere counts too).
bool OutputTargets::IsFileOfStore(const fs::path& file, const fs::path& store) {
    if (file.parent_path() == store.parent_path() && HasNameOf(file, store)) return true;
    std::error_code error;
    for (fs::directory_iterator entry(store.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (HasNameOf(entry->path(), store) && SameFile(entry->path(), file)) return true;
    return false;
}
