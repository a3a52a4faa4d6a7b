#pragma once
// The level list asset: the level scenes in play order with their settings, the scenes opened at
// application start and for the tutorial, and the settings of a scene that is not in the list.
// Read-only once built; the level-sequence managers share it.
#include "Services/Data/Scene/SceneData.h"

#include <string>
#include <vector>

namespace Services::Data::Scene {

class ScenesDataConfig {
public:
    struct Values {
        bool IsLoadAppStartScene = false;
        std::string AppStartScene;
        bool IsLoadTutorScene = false;
        std::string TutorialScene;
        std::vector<SceneData> Scenes;
        GameSettings::LevelSettings TestLevelSettings;
    };

    ScenesDataConfig() = default;
    explicit ScenesDataConfig(Values values)
        : _isLoadAppStartScene(values.IsLoadAppStartScene),
          _appStartScene(std::move(values.AppStartScene)),
          _isLoadTutorScene(values.IsLoadTutorScene),
          _tutorialScene(std::move(values.TutorialScene)),
          _scenes(std::move(values.Scenes)),
          _testLevelSettings(std::move(values.TestLevelSettings)) {}

    bool IsLoadAppStartScene() const { return _isLoadAppStartScene; }
    const std::string& AppStartScene() const { return _appStartScene; }
    bool IsLoadTutorScene() const { return _isLoadTutorScene; }
    const std::string& TutorialScene() const { return _tutorialScene; }
    const std::vector<SceneData>& Scenes() const { return _scenes; }
    const GameSettings::LevelSettings& TestLevelSettings() const { return _testLevelSettings; }

private:
    bool _isLoadAppStartScene = false;
    std::string _appStartScene;
    bool _isLoadTutorScene = false;
    std::string _tutorialScene;
    std::vector<SceneData> _scenes;
    GameSettings::LevelSettings _testLevelSettings;
};

}  // namespace Services::Data::Scene
