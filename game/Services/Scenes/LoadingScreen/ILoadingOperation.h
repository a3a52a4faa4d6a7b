#pragma once
// One step of a loading screen run. It reports its progress (0..1 milestones) through the
// callback and ends its task when done; a step that cannot be done ends its task with the error.
#include "engine/async/Task.h"

#include <functional>

namespace Services::Scenes::LoadingScreen {

class ILoadingOperation {
public:
    using ProgressCallback = std::function<void(float)>;

    virtual ~ILoadingOperation() = default;
    virtual Engine::Task Load(ProgressCallback onProgress) = 0;
};

}  // namespace Services::Scenes::LoadingScreen
