// The lookup is made once per call and costs a few file checks; callers load content once.
#include "Services/Data/AssetsDirectory.h"

#include "Services/Data/Scene/ScenesDataConfigLoader.h"
#include "engine/core/ProgramLocation.h"

#include <system_error>

namespace Services::Data {

std::filesystem::path AssetsDirectory::Default() {
    for (const std::filesystem::path& candidate : Candidates(Engine::ProgramLocation::Directory()))
        if (HoldsAssets(candidate)) return candidate;
    // Reached only when every candidate, this folder included, failed the check, so callers can
    // receive a folder without assets.
    return HEXCLASH_ASSETS_DIR;
}

std::vector<std::filesystem::path> AssetsDirectory::Candidates(
    const std::optional<std::filesystem::path>& programDirectory) {
    std::vector<std::filesystem::path> candidates;
    if (programDirectory) {
        candidates.push_back(*programDirectory / "assets");
        // For a program in /opt/game/bin this gives /opt/game/share/hexclash. The ".." is folded
        // as text, without touching the disk or following links.
        candidates.push_back((*programDirectory / ".." / "share" / "hexclash").lexically_normal());
    }
    candidates.emplace_back(HEXCLASH_ASSETS_DIR);
    return candidates;
}

// With the error code overload, a path that cannot be examined counts as holding no assets instead
// of throwing.
bool AssetsDirectory::HoldsAssets(const std::filesystem::path& directory) {
    std::error_code error;
    return std::filesystem::is_regular_file(directory / Scene::ScenesDataConfigLoader::SCENES_FILE, error);
}

}  // namespace Services::Data
