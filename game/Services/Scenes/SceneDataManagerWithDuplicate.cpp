// Level sequence by list position, with the position in play kept in memory.
#include "Services/Scenes/SceneDataManagerWithDuplicate.h"

#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"

namespace Services::Scenes {

// Works with two positions: the one in play, held in memory, and the stored one. Reading the last
// saved level copies the stored position into memory, and moving on sets memory to the level after
// the stored one. The store follows only when a save method is called, so a caller moves on first
// and saves afterwards.
SceneDataManagerWithDuplicate::SceneDataManagerWithDuplicate(
    std::shared_ptr<const Data::Scene::ScenesDataConfig> scenesDataConfig)
    : _scenesDataConfig(std::move(scenesDataConfig)),
      _position(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_INDEX, *_scenesDataConfig) {}

const Data::GameSettings::LevelSettings& SceneDataManagerWithDuplicate::GetCurrentSceneLevelSettings() const {
    if (IsLevelIndexInRange(_currentLevelIndex))
        return Config().Scenes()[static_cast<size_t>(_currentLevelIndex)].LevelSettings();
    return Config().TestLevelSettings();
}

std::string SceneDataManagerWithDuplicate::GetAppStartScene() {
    return Config().IsLoadAppStartScene() ? Config().AppStartScene() : GetLastSaveScene();
}

std::string SceneDataManagerWithDuplicate::GetTutorialScene() {
    return Config().IsLoadTutorScene() ? Config().TutorialScene() : GetLastSaveScene();
}

std::string SceneDataManagerWithDuplicate::GetLastSaveScene() {
    _currentLevelIndex = _position.Read();
    return GetCurrentScene();
}

std::string SceneDataManagerWithDuplicate::GetNextScene() {
    // The step is taken from the stored position, not the one in play, so repeated calls without a
    // save do not skip levels: with 3 stored in a list of 6, each call gives 4.
    const std::optional<int> next = _position.Next();
    if (!next) return _position.SceneNameAt(0);
    _currentLevelIndex = *next;
    return GetCurrentScene();
}

void SceneDataManagerWithDuplicate::SaveCurrentScene() const {
    if (IsLevelIndexInRange(_currentLevelIndex)) _position.Write(_currentLevelIndex);
}

void SceneDataManagerWithDuplicate::SaveSceneByIndex(int index) const {
    if (!IsLevelIndexInRange(_currentLevelIndex)) return;
    _position.Write(IsLevelIndexInRange(index) ? index : 0);
}

std::string SceneDataManagerWithDuplicate::GetCurrentScene() const { return _position.SceneNameAt(_currentLevelIndex); }

}  // namespace Services::Scenes
