#pragma once
// Loads one scene by name behind the loading screen, reporting 0.3 when it starts, 0.6 just
// before the scene manager's load, 0.9 once the new scene is active and 1.0 a moment later. Its
// waits run on the application clock, so a paused game does not hold the load up. A name the
// scene manager refuses, or a load replaced by another request, ends the task with a SceneLoadError;
// a refused name is also announced to the player and the asking screen, which lets them try again
// (a replaced load needs no word: the other request goes on).
#include "Services/Scenes/LoadingScreen/ILoadingOperation.h"

#include <stdexcept>
#include <string>

namespace Services::Scenes::LoadingScreen {

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadNextSceneOperation : public ILoadingOperation {
public:
    static constexpr float STEP_DELAY = 0.15f;
    static constexpr float POLL_DELAY = 0.001f;

    explicit LoadNextSceneOperation(std::string nextSceneName) : _nextSceneName(std::move(nextSceneName)) {}

    Engine::Task Load(ProgressCallback onProgress) override;

private:
    Engine::Task LoadNextSceneAsync(std::string sceneName);
    void Report(float progress) const;

    ProgressCallback _progressCallback;
    std::string _nextSceneName;
};

}  // namespace Services::Scenes::LoadingScreen
