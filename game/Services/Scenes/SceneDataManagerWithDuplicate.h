#pragma once
// The level-sequence manager that knows a level by its list position, so one scene may be listed
// several times with different settings. It keeps the position in play in memory and the saved
// place under "NextSceneIndex" in the preference store. Scene singleton like the other manager.
#include "Services/Data/Scene/ScenesDataConfig.h"
#include "Services/Scenes/SavedScenePosition.h"
#include "Services/WorldSingleton.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Services::Scenes {

class SceneDataManagerWithDuplicate : public Services::WorldSingleton<SceneDataManagerWithDuplicate> {
public:
    explicit SceneDataManagerWithDuplicate(std::shared_ptr<const Data::Scene::ScenesDataConfig> scenesDataConfig);

    int32_t CurrentLevelIndex() const { return _currentLevelIndex; }

    // The settings at the current position, or the test settings when it is outside the list.
    const Data::GameSettings::LevelSettings& GetCurrentSceneLevelSettings() const;
    bool IsLevelIndexInRange(int index) const { return _position.IsInRange(index); }
    // These three set the current position to the saved one when they fall back to it.
    std::string GetAppStartScene();
    std::string GetTutorialScene();
    std::string GetLastSaveScene();
    // The level after the saved one, which becomes the current position.
    std::string GetNextScene();
    void SaveCurrentScene() const;
    // Stores `index`, or 0 when it is outside the list; nothing when the current position is.
    void SaveSceneByIndex(int index) const;
    std::string GetCurrentScene() const;

private:
    const Data::Scene::ScenesDataConfig& Config() const { return *_scenesDataConfig; }

    std::shared_ptr<const Data::Scene::ScenesDataConfig> _scenesDataConfig;
    int32_t _currentLevelIndex = 0;
    SavedScenePosition _position;
};

}  // namespace Services::Scenes
