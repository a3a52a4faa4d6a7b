// One load per loader, synchronous or watched by a routine.
#include "Services/Scenes/NextSceneLoader.h"

#include "Services/Scenes/SceneLoadRoutine.h"
#include "engine/async/Routine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Services::Scenes {

// Guards three ways of loading a scene with one shared flag. Each load method first asks
// TryStartLoad and returns silently when it says no; otherwise it loads directly through the scene
// manager or starts a SceneLoadRoutine on this component.
const std::string& NextSceneLoader::CurrentScene() const {
    return GetGameObject().GetWorld().Scenes().ActiveSceneName();
}

void NextSceneLoader::LoadScene(const std::string& sceneName) {
    if (!TryStartLoad()) return;
    GetGameObject().GetWorld().Scenes().LoadScene(sceneName);
    Engine::Debug::Log("Load next scene...");
}

void NextSceneLoader::LoadSceneAsync(const std::string& sceneName) {
    if (!TryStartLoad()) return;
    // Set up before the routine starts, so it is in place ahead of the load.
    SceneLoadRoutine::LogNextSceneLoaded(GetGameObject().GetWorld().Scenes());
    StartRoutine(SceneLoadRoutine::LoadByName(sceneName));
    Engine::Debug::Log("Start load next scene...");
}

// Shares the flag with the overload by name, so a load by name also blocks a later one by index.
void NextSceneLoader::LoadSceneAsync(int sceneIndex) {
    if (!TryStartLoad()) return;
    SceneLoadRoutine::LogNextSceneLoaded(GetGameObject().GetWorld().Scenes());
    StartRoutine(SceneLoadRoutine::LoadByIndex(sceneIndex));
    Engine::Debug::Log("Start load next scene...");
}

// Tests and sets the flag in one step. Nothing in this class clears it, so another load needs a
// new loader.
bool NextSceneLoader::TryStartLoad() {
    if (_isStartLoadScene) return false;
    _isStartLoadScene = true;
    return true;
}

}  // namespace Services::Scenes
