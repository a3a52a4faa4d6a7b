#pragma once
// The loader the game uses to move between scenes: the next level, a restart or the start scene,
// normally behind the loading screen. Only scenes the scene manager knows are loadable; any other
// name is refused with a logged error and the player stays where they are, told so by a notice,
// and SceneLoadFailedEvent lets the button that asked work again.
#include "engine/core/Component.h"

#include <string>

namespace Services::Scenes {

class NextSceneLoaderWithLoadingScreen : public Engine::Component {
public:
    // The name of the active scene.
    const std::string& CurrentScene() const;

    // Replaces the active scene by `nextSceneName`: behind the loading screen, or straight away
    // (nothing shown or logged) when `isWithoutLoadingScreen`. Returns false when the name was
    // refused.
    bool LoadSceneAsync(const std::string& nextSceneName, bool isWithoutLoadingScreen);

    // Tells the player and the asking screen that `sceneName` could not be loaded.
    static void AnnounceLoadFailed(const std::string& sceneName);
};

}  // namespace Services::Scenes
