#pragma once
// The clocks of the current World. The game clock (Now, Delta) drives every gameplay wait and
// stops while the game is paused; the application clock (Unscaled) never stops and drives the
// loading screen.
namespace Engine {

class Time {
public:
    static float Now();       // game seconds since the world started
    static float Delta();     // game seconds of this frame (0 while paused)
    static float Unscaled();  // application seconds since the world started
    static float UnscaledDelta();
    static float FixedDelta();  // physics step, default 1/50 s
    static int FrameCount();
    static bool IsPaused();
    static void SetPaused(bool paused);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool VSync();
    static void SetVSync(bool on);
};

}  // namespace Engine
