#pragma once
// The clocks of the current World. The game clock (Now, Delta) drives every gameplay wait, runs at
// Scale() of the application clock's pace and stops while the game is paused; the application clock (Unscaled) never stops and drives the
// loading screen. Read hundreds of times a frame, so every accessor is inline.
#include "engine/core/World.h"

namespace Engine {

class Time {
public:
    static float Now() { return CurrentClock().now; }            // game seconds since the world started
    static float Delta() { return CurrentClock().delta; }        // game seconds of this frame (0 while paused)
    static float Unscaled() { return CurrentClock().unscaled; }  // application seconds since the world started
    static float UnscaledDelta() { return CurrentClock().unscaledDelta; }
    static float FixedDelta() { return CurrentClock().fixedDelta; }  // physics step, default 1/50 s
    static int FrameCount() { return CurrentClock().frameCount; }
    static bool IsPaused() { return CurrentClock().paused; }
    static void SetPaused(bool paused) { CurrentClock().paused = paused; }
    // How fast the game clock runs against the application clock: 1 by default, below 1 for a
    // slower game. Every gameplay wait and tween follows it; the application clock does not.
    static float Scale() { return CurrentClock().scale; }
    static void SetScale(float scale) { CurrentClock().scale = scale; }
    static int TargetFrameRate() { return CurrentClock().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { CurrentClock().targetFrameRate = fps; }
    static bool VSync() { return CurrentClock().vsync; }
    static void SetVSync(bool on) { CurrentClock().vsync = on; }

private:
    static Clock& CurrentClock() { return World::Current().GetClock(); }
};

}  // namespace Engine
