// navigator.vibrate through the JavaScript bridge. A phone's motor needs a few milliseconds more
// than a pad's rumble before it is felt at all, so the pulses are a little longer than the SDL
// backend's.
#include "engine/platform/web/BrowserVibration.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(void, hexclash_vibrate, (int milliseconds), {
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(milliseconds);
});

int Milliseconds(Engine::HapticPulse pulse) {
    switch (pulse) {
    case Engine::HapticPulse::Selection: return 10;
    case Engine::HapticPulse::Light: return 20;
    case Engine::HapticPulse::Medium: return 35;
    case Engine::HapticPulse::Heavy: return 60;
    }
    return 0;
}

} // namespace

namespace Engine {

void BrowserVibration::Pulse(HapticPulse pulse) { hexclash_vibrate(Milliseconds(pulse)); }

} // namespace Engine
