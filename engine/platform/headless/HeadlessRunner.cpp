// Fixed-step frame driver for tests, simulations and benchmarks.
#include "engine/platform/headless/HeadlessRunner.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace Engine {

HeadlessRunner::HeadlessRunner(World& world, float frameTime) : _world(world), _frameTime(frameTime) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(frameTime > 0.0f)) throw std::invalid_argument("The headless frame time must be above zero");
}

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepOnce();
    }
    // Looks once more after the last frame, so a condition met by that very frame counts. With
    // `maxFrames` 0 no frame runs and this is the only check.
    return done();
}

void HeadlessRunner::StepOnce() {
    _world.Step(_frameTime);
    ++_framesRun;
}

}  // namespace Engine
