#pragma once
// The headless backend: steps a World with a fixed frame time (default 1/60 s) as fast as the
// CPU goes, with no window. Both clocks advance by the same step, so a run with the same seed
// and inputs is the same run every time.
#include <functional>

namespace Engine {

class World;

class HeadlessRunner {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(World& world, float frameTime = kDefaultFrameTime);

    void RunFrames(int frames);
    // Steps until `done` holds (checked before each frame) or `maxFrames` have run; returns
    // whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    float FrameTime() const { return _frameTime; }
    long long FramesRun() const { return _framesRun; }

private:
    void StepOnce();

    World& _world;
    float _frameTime;
    long long _framesRun = 0;
};

}  // namespace Engine
