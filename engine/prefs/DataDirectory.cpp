// Resolves and creates the game's data directory.
#include "engine/prefs/DataDirectory.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* kGameFolder = "hexclash";

// An environment variable that holds an absolute path; relative ones are ignored, as the XDG
// base directory rules require.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory::DefaultPath() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / kGameFolder;
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / kGameFolder;
    return std::nullopt;
}

std::optional<std::string> DataDirectory::Create(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) return fmt::format("cannot create the data directory '{}': {}", directory.string(), error.message());
    if (!std::filesystem::is_directory(directory, error))
        return fmt::format("the data directory '{}' is not a directory", directory.string());
    return std::nullopt;
}

}  // namespace Engine
