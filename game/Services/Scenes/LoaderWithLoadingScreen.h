#pragma once
// The boot loader of the game: applies the boot settings when created and, on its first frame,
// opens the start scene through the NextSceneLoaderWithLoadingScreen on its own object.
#include "engine/core/Component.h"

namespace Services::Scenes {

class LoaderWithLoadingScreen : public Engine::Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Services::Scenes
