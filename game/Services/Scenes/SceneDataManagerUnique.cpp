// Level sequence by scene name over the saved list position.
#include "Services/Scenes/SceneDataManagerUnique.h"

#include "Util/ConstPrm.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Services::Scenes {

// Turns scene names into list positions and back. The start, tutorial and next-level questions can
// fall back on the stored position and answer with a name, while saving and the settings lookup go
// from a name to its position. Both directions share one config, which _position holds by
// reference, so the shared pointer is initialised first. An existing stored place stays as it is
// until SaveScene is called.
SceneDataManagerUnique::SceneDataManagerUnique(std::shared_ptr<const Data::Scene::ScenesDataConfig> scenesDataConfig)
    : _scenesDataConfig(std::move(scenesDataConfig)),
      _position(ConstPrm::PrefsKey::NEXT_LEVEL_SCENE_NAME, *_scenesDataConfig) {}

const Data::GameSettings::LevelSettings& SceneDataManagerUnique::GetCurrentSceneLevelSettings() const {
    int index = 0;
    if (TryGetSceneIndex(GetGameObject().GetWorld().Scenes().ActiveSceneName(), index))
        return Config().Scenes()[static_cast<size_t>(index)].LevelSettings();
    return Config().TestLevelSettings();
}

std::string SceneDataManagerUnique::GetAppStartScene() const {
    return Config().IsLoadAppStartScene() ? Config().AppStartScene() : GetLastSaveScene();
}

std::string SceneDataManagerUnique::GetTutorialScene() const {
    return Config().IsLoadTutorScene() ? Config().TutorialScene() : GetLastSaveScene();
}

std::string SceneDataManagerUnique::GetLastSaveScene() const { return _position.SceneNameAt(_position.Read()); }

// Next gives no value when nothing was stored, and value_or turns that into the first level. With
// 3 levels and position 2 stored it wraps, so the answer is again position 0.
std::string SceneDataManagerUnique::GetNextScene() const { return _position.SceneNameAt(_position.Next().value_or(0)); }

void SceneDataManagerUnique::SaveScene(const std::string& sceneName) const {
    int index = 0;
    if (TryGetSceneIndex(sceneName, index)) _position.Write(index);
}

bool SceneDataManagerUnique::IsListedLevel(const std::string& sceneName) const {
    int index = 0;
    return FindUniqueIndex(sceneName, index);
}

bool SceneDataManagerUnique::TryGetSceneIndex(const std::string& sceneName, int& index) const {
    if (FindUniqueIndex(sceneName, index)) return true;
    Engine::Debug::LogWarning("NOT SAVE SCENE: scene name not found!!!");
    return false;
}

bool SceneDataManagerUnique::FindUniqueIndex(const std::string& sceneName, int& index) const {
    index = 0;
    int matches = 0;
    const auto& scenes = Config().Scenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].SceneName() != sceneName) continue;
        index = static_cast<int>(i);
        ++matches;
    }
    if (matches == 1) return true;
    // With duplicates the loop leaves the last match in index, so it is cleared again: a name
    // listed at 1 and 4 gives two matches, false and 0.
    index = 0;
    return false;
}

}  // namespace Services::Scenes
