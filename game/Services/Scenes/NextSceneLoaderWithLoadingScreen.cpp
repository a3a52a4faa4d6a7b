// Scene changes behind the loading screen. Without a loading screen in the run (a scene started on
// its own, without the boot scene) the load still happens, only without the screen.
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Services/Scenes/LoadingScreen/LoadNextSceneOperation.h"
#include "Services/Scenes/LoadingScreen/LoadingScreenView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace Services::Scenes {

// Checks a scene name, then picks between a direct load and a one-step loading screen run. Both
// paths only start the load and return, so the scene changes later. Refusals end in
// AnnounceLoadFailed, which the load operation also uses.
const std::string& NextSceneLoaderWithLoadingScreen::CurrentScene() const {
    return GetGameObject().GetWorld().Scenes().ActiveSceneName();
}

bool NextSceneLoaderWithLoadingScreen::LoadSceneAsync(const std::string& nextSceneName, bool isWithoutLoadingScreen) {
    Engine::SceneManager& scenes = GetGameObject().GetWorld().Scenes();
    // Checked before the paths split, so a refused name never brings up the loading screen and the
    // current scene stays active.
    if (!scenes.IsRegistered(nextSceneName)) {
        Engine::Debug::LogError("Scene '{0}' is not a scene of the game; staying in '{1}'", nextSceneName,
                                CurrentScene());
        AnnounceLoadFailed(nextSceneName);
        return false;
    }
    auto* loadingScreen = LoadingScreen::LoadingScreenView::Instance();
    if (isWithoutLoadingScreen || !loadingScreen) {
        // Warns only when the screen was wanted but there is none; a caller who asked for no
        // screen gets no message.
        if (!isWithoutLoadingScreen)
            Engine::Debug::LogWarning("No loading screen: loading {0} directly", nextSceneName);
        scenes.LoadSceneAsync(nextSceneName);
        return true;
    }
    LoadingScreen::LoadingScreenView::LoadingQueue operations;
    // The queue holds the one operation, and moving it hands ownership to the view for the length
    // of the run.
    operations.push_back(std::make_unique<LoadingScreen::LoadNextSceneOperation>(nextSceneName));
    loadingScreen->LoadAsync(std::move(operations));
    // True means the request was accepted; a load that fails later is reported by the operation,
    // not through this result.
    return true;
}

// Static, so LoadNextSceneOperation can call it without a loader component. The first event
// carries text for the player, the second the bare scene name for listeners that compare or react
// to it.
void NextSceneLoaderWithLoadingScreen::AnnounceLoadFailed(const std::string& sceneName) {
    Events::EventBus<Events::ShowNoticeEvent>::RaiseRegistrationInfo(
        {fmt::format("{0} could not be loaded", sceneName)});
    Events::EventBus<Events::SceneLoadFailedEvent>::RaiseRegistrationInfo({sceneName});
}

}  // namespace Services::Scenes
