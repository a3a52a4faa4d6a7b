// Boot behind the loading screen.
#include "Services/Scenes/LoaderWithLoadingScreen.h"

#include "Services/Scenes/BootSettings.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

namespace Services::Scenes {

// Settings are applied at creation and the scene load waits for the first frame, when the start
// scene name is looked up and passed to the loader beside this component.
void LoaderWithLoadingScreen::OnCreate() { BootSettings::Apply(); }

void LoaderWithLoadingScreen::OnFirstFrame() {
    const std::string sceneName = SceneDataManagerUnique::Instance()->GetAppStartScene();
    GetComponent<NextSceneLoaderWithLoadingScreen>()->LoadSceneAsync(sceneName, false);
}

}  // namespace Services::Scenes
