#pragma once
// The World's clock state, advanced once per frame by the backend's step.
namespace Engine {

struct Clock {
    float now = 0.0f;
    float delta = 0.0f;
    float unscaled = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedDelta = 1.0f / 50.0f;
    float fixedAccumulator = 0.0f;
    int frameCount = 0;
    bool paused = false;
    int targetFrameRate = 60;
    bool vsync = false;

    void Advance(float dt) {
        unscaledDelta = dt;
        unscaled += dt;
        delta = paused ? 0.0f : dt;
        now += delta;
        ++frameCount;
    }
};

} // namespace Engine
