// Level numbers from the level list.
#include "Services/Scenes/LevelTitle.h"

#include <fmt/format.h>

namespace Services::Scenes {

// Finds a scene by a linear search of the level list and builds the titles on that position. The
// first match wins, so a scene listed at 2 and 6 counts as position 2, "Level 3".
std::optional<size_t> LevelTitle::Position(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName) {
    const auto& scenes = list.Scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].SceneName() == sceneName) return i;
    return std::nullopt;
}

std::string LevelTitle::Of(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName) {
    if (const auto position = Position(list, sceneName)) return fmt::format("Level {0}", *position + 1);
    // Reached only for scenes outside the list, so a tutorial scene that is also listed shows its
    // number.
    if (list.IsLoadTutorScene() && sceneName == list.TutorialScene()) return TUTORIAL;
    return sceneName;
}

bool LevelTitle::IsLastLevel(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName) {
    const auto position = Position(list, sceneName);
    // With five scenes only position 4 passes; an unlisted name gives false.
    return position && *position + 1 == list.Scenes().size();
}

}  // namespace Services::Scenes
