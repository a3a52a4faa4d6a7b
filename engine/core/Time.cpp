// The Time facade: the current World's clock.
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

namespace {
// Looks up this thread's current World on every call and touches one field of its Clock, so a
// newly made World takes over at once; with no World, the lookup throws std::logic_error.
Clock& CurrentClock() { return World::Current().GetClock(); }
}  // namespace

float Time::Now() { return CurrentClock().now; }
float Time::Delta() { return CurrentClock().delta; }
float Time::Unscaled() { return CurrentClock().unscaled; }
float Time::UnscaledDelta() { return CurrentClock().unscaledDelta; }
float Time::FixedDelta() { return CurrentClock().fixedDelta; }
int Time::FrameCount() { return CurrentClock().frameCount; }
bool Time::IsPaused() { return CurrentClock().paused; }
// Writes the flag alone: a pause set in mid-frame leaves this frame's Delta as it was.
void Time::SetPaused(bool paused) { CurrentClock().paused = paused; }
int Time::TargetFrameRate() { return CurrentClock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { CurrentClock().targetFrameRate = fps; }
bool Time::VSync() { return CurrentClock().vsync; }
void Time::SetVSync(bool on) { CurrentClock().vsync = on; }

}  // namespace Engine
