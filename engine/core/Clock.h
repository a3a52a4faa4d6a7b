#pragma once
// The World's clock state, advanced once per frame by the backend's step. The float fields are
// what game code reads; the double sums underneath keep long runs and wake times exact enough
// that a wait of N frames' worth of seconds resumes after exactly N frames.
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
    float scale = 1.0f;  // game seconds per application second while not paused
    int targetFrameRate = 60;
    bool vsync = false;
    double nowSeconds = 0.0;       // game clock, precise
    double unscaledSeconds = 0.0;  // application clock, precise

    void Advance(float dt) {
        unscaledDelta = dt;
        unscaledSeconds += dt;
        unscaled = static_cast<float>(unscaledSeconds);
        delta = paused ? 0.0f : dt * scale;
        nowSeconds += delta;
        now = static_cast<float>(nowSeconds);
        ++frameCount;
    }
};

}  // namespace Engine
