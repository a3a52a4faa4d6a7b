#pragma once
// The start step that sends the player to the tutorial level until it is done, and to the saved
// level after that, through the NextSceneLoaderWithLoadingScreen on its own object (which must be
// added before it). It chooses as it is created; the main menu's Play creates it.
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Services::Scenes {

class GameOrTutorSwitcher : public Engine::Component {
public:
    void OnCreate() override;

    // The scene it opens: the tutorial scene until the tutorial is done, the saved level after.
    static std::string SceneToPlay();

    // The saved level.
    void LoadGame();
    // The tutorial scene (or the saved level when the list asks for no tutorial scene).
    void LoadTutorial();

private:
    Engine::Ref<NextSceneLoaderWithLoadingScreen> _loader;
};

}  // namespace Services::Scenes
