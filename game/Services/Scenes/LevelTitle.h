#pragma once
// How the player sees where a scene stands in the campaign: "Level 5" for the fifth level of the
// level list, "Tutorial" for the tutorial scene, and the scene's own name for anything else.
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <optional>
#include <string>

namespace Services::Scenes {

class LevelTitle {
public:
    static constexpr const char* TUTORIAL = "Tutorial";

    // The list position of `sceneName`, from 0, or none when the list does not name it.
    static std::optional<size_t> Position(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName);
    static std::string Of(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName);
    // Whether `sceneName` is the last level of the list.
    static bool IsLastLevel(const Data::Scene::ScenesDataConfig& list, const std::string& sceneName);
};

}  // namespace Services::Scenes
