#pragma once
// Boot loader without loading screen: applies the boot settings when created and, on its first
// frame, loads the start scene the level sequence names.
#include "engine/core/Component.h"

#include <string>

namespace Services::Scenes {

class SimpleLoader : public Engine::Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    // The scene to open; the loader with duplicates asks its own manager.
    virtual std::string StartSceneName() const;
};

}  // namespace Services::Scenes
