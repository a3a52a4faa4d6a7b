// navigator.vibrate through the JavaScript bridge. A phone's motor needs a few milliseconds more
// than a pad's rumble before it is felt at all, so the pulses are a little longer than the SDL
// backend's. The bridge's body is JavaScript, kept from the formatter (it would split "===").
#include "engine/platform/web/BrowserVibration.h"

#include <emscripten/emscripten.h>

namespace {

// Before the player has touched the page a call is refused with a console error each time (the
// bot's attacks can pulse first, after a reload into a level), so it is not made until then.
// clang-format off
EM_JS(void, hexclash_vibrate, (int milliseconds), {
    if (typeof navigator === "undefined" || !navigator.vibrate) return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    navigator.vibrate(milliseconds);
});
EM_JS(int, hexclash_can_vibrate, (), {
    if (typeof navigator === "undefined" || !navigator.vibrate) return 0;
    return (navigator.maxTouchPoints || 0) > 0 ? 1 : 0;
});
// clang-format on

int Milliseconds(Engine::HapticPulse pulse) {
    switch (pulse) {
    case Engine::HapticPulse::Selection: return 10;
    case Engine::HapticPulse::Light: return 20;
    case Engine::HapticPulse::Medium: return 35;
    case Engine::HapticPulse::Heavy: return 60;
    }
    return 0;
}

}  // namespace

namespace Engine {

void BrowserVibration::Pulse(HapticPulse pulse) { hexclash_vibrate(Milliseconds(pulse)); }

bool BrowserVibration::IsAvailable() const { return hexclash_can_vibrate() != 0; }

}  // namespace Engine
