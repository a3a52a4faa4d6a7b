#pragma once
// The plain scene load of the loaders without loading screen: a routine that starts the scene
// manager's asynchronous load and checks every frame until it is done, and a one-shot listener
// that logs "Load scene <name> completed!!!" when the next scene has loaded. The listener holds
// nothing of the loader, which is usually destroyed by the very load it started.
#include "engine/async/Task.h"

#include <string>

namespace Engine {
class SceneManager;
}

namespace Services::Scenes {

class SceneLoadRoutine {
public:
    static void LogNextSceneLoaded(Engine::SceneManager& scenes);
    // By name, or by build index (the registration order).
    static Engine::Task LoadByName(std::string sceneName);
    static Engine::Task LoadByIndex(int sceneIndex);
};

}  // namespace Services::Scenes
