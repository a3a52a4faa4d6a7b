#pragma once
// One entry of the level sequence: the name of a level scene and the settings its level driver
// plays it with.
#include "Services/Data/GameSettings/LevelSettings.h"

#include <string>
#include <utility>

namespace Services::Data::Scene {

class SceneData {
public:
    SceneData() = default;
    SceneData(std::string sceneName, GameSettings::LevelSettings levelSettings)
        : _sceneName(std::move(sceneName)), _levelSettings(std::move(levelSettings)) {}

    const std::string& SceneName() const { return _sceneName; }
    const GameSettings::LevelSettings& LevelSettings() const { return _levelSettings; }

private:
    std::string _sceneName;
    GameSettings::LevelSettings _levelSettings;
};

} // namespace Services::Data::Scene
