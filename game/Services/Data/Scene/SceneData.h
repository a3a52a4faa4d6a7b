#pragma once
// One entry of the level sequence: the name of a level scene, the settings its level driver
// plays it with, and the layout (assets/levels/NAME.json) its map is built from, which is the
// scene's own name unless the list names another.
#include "Services/Data/GameSettings/LevelSettings.h"

#include <string>
#include <utility>

namespace Services::Data::Scene {

class SceneData {
public:
    SceneData() = default;
    SceneData(std::string sceneName, GameSettings::LevelSettings levelSettings, std::string layoutName = {})
        : _sceneName(std::move(sceneName)),
          _levelSettings(std::move(levelSettings)),
          _layoutName(std::move(layoutName)) {}

    const std::string& SceneName() const { return _sceneName; }
    const GameSettings::LevelSettings& LevelSettings() const { return _levelSettings; }
    const std::string& LayoutName() const { return _layoutName.empty() ? _sceneName : _layoutName; }

private:
    std::string _sceneName;
    GameSettings::LevelSettings _levelSettings;
    std::string _layoutName;
};

}  // namespace Services::Data::Scene
