#pragma once
// A loader without loading screen that loads at most once: every request after the first is
// ignored, so a button pressed twice cannot start two loads. It goes away with its scene.
#include "engine/core/Component.h"

#include <string>

namespace Services::Scenes {

class NextSceneLoader : public Engine::Component {
public:
    const std::string& CurrentScene() const;

    void LoadScene(const std::string& sceneName);
    void LoadSceneAsync(const std::string& sceneName);
    void LoadSceneAsync(int sceneIndex);

private:
    // Sets the flag; false when a load was already started.
    bool TryStartLoad();

    bool _isStartLoadScene = false;
};

}  // namespace Services::Scenes
