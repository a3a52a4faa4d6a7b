#pragma once
// Where the game keeps its files on this machine: $XDG_DATA_HOME/hexclash, or
// ~/.local/share/hexclash when that is unset, unless the command line names another directory.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class DataDirectory {
public:
    // The preference store's file inside the directory.
    static constexpr const char* PREFS_FILE = "prefs.sqlite3";
    // The game's log file inside the directory.
    static constexpr const char* LOG_FILE = "hexclash.log";

    // The default directory from the environment; nullopt when neither XDG_DATA_HOME (absolute)
    // nor HOME gives one.
    static std::optional<std::filesystem::path> DefaultPath();
    // Creates `directory` (and its parents) when missing. Returns an error text naming the
    // directory, or nullopt when it exists as a directory afterwards.
    static std::optional<std::string> Create(const std::filesystem::path& directory);
};

}  // namespace Engine
