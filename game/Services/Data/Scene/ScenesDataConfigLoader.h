#pragma once
// Reads the level list asset (assets/scenes.json) into a ScenesDataConfig:
//
//   { "IsLoadAppStartScene": true, "AppStartScene": "MainMenu",
//     "IsLoadTutorScene": true, "TutorialScene": "Tutorial",
//     "Scenes": [ { "SceneName": "Level_01", "Layout": "Level1", "LevelSettings": { ... } }, ... ],
//     "TestLevelSettings": { ... } }
//
// Scene and layout names later pick recipes and level layout files, so every name must be a plain
// name of letters, digits, '_' and '-'; "Layout" defaults to the scene name. The list must hold
// at least one level. A missing field keeps its
// default, an unknown one is a warning, and anything else wrong is a ConfigError naming the file
// and the field.
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Services::Data::Scene {

class ScenesDataConfigLoader {
public:
    static constexpr const char* SCENES_FILE = "scenes.json";

    // assets/scenes.json of the game's own assets.
    static std::filesystem::path DefaultFile();

    static ScenesDataConfig Load(const std::filesystem::path& file);
    // `source` names the object in messages.
    static ScenesDataConfig FromJson(const nlohmann::json& object, const std::string& source);

    // True for a non-empty name made only of letters, digits, '_' and '-'.
    static bool IsPlainSceneName(const std::string& name);
};

}  // namespace Services::Data::Scene
