// The scene load step and its milestones.
#include "Services/Scenes/LoadingScreen/LoadNextSceneOperation.h"

#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Services::Scenes::LoadingScreen {

// Runs the scene load as a coroutine: Load keeps the callback, awaits LoadNextSceneAsync and
// reports the last milestone. An error thrown in the inner task passes through the co_await, so
// 1.0 is never reported for a failed load.
Engine::Task LoadNextSceneOperation::Load(ProgressCallback onProgress) {
    _progressCallback = std::move(onProgress);
    Report(0.3f);
    co_await LoadNextSceneAsync(_nextSceneName);
    co_await Engine::DelayUnscaled(STEP_DELAY);
    Report(1.0f);
}

// Takes the name by value, so the coroutine owns its copy across every suspension.
Engine::Task LoadNextSceneOperation::LoadNextSceneAsync(std::string sceneName) {
    co_await Engine::DelayUnscaled(STEP_DELAY);
    Report(0.6f);
    const auto load = Engine::World::Current().Scenes().LoadSceneAsync(sceneName);
    // No load handle means the name was refused; the announcement goes out before the throw ends
    // the task.
    if (!load) {
        NextSceneLoaderWithLoadingScreen::AnnounceLoadFailed(sceneName);
        throw SceneLoadError("Scene '" + sceneName + "' cannot be loaded: it is not a scene of the game");
    }
    while (!load->IsDone()) co_await Engine::DelayUnscaled(POLL_DELAY);
    if (load->Failed()) throw SceneLoadError("Loading scene '" + sceneName + "' was replaced by another scene load");
    Report(0.9f);
    Engine::Debug::Log("Load scene -{0}- completed!!!", sceneName);
}

// An empty callback is allowed; progress is then dropped.
void LoadNextSceneOperation::Report(float progress) const {
    if (_progressCallback) _progressCallback(progress);
}

}  // namespace Services::Scenes::LoadingScreen
