// Rumble strengths and lengths of the four pulses.
#include "engine/platform/sdl/SdlHaptics.h"

#include <SDL.h>

namespace Engine {

namespace {

struct Rumble {
    Uint16 lowFrequency;
    Uint16 highFrequency;
    Uint32 milliseconds;
};

// Strengths run from 0 to 0xFFFF for each motor: Light gives the low one 0x3000, 12288 of 65535 or
// about 19 per cent, for 25 ms.
Rumble RumbleOf(HapticPulse pulse) {
    switch (pulse) {
    case HapticPulse::Selection: return {0x1800, 0x2800, 15};
    case HapticPulse::Light: return {0x3000, 0x4000, 25};
    case HapticPulse::Medium: return {0x7000, 0x8000, 40};
    case HapticPulse::Heavy: return {0xFFFF, 0xC000, 60};
    }
    // Reached only by a value outside the four cases, which then gives no rumble.
    return {0, 0, 0};
}

}  // namespace

SdlHaptics::SdlHaptics() { OpenController(); }

SdlHaptics::~SdlHaptics() {
    if (_controller) SDL_GameControllerClose(_controller);
}

void SdlHaptics::OpenController() {
    // An open controller is kept, so repeated calls neither switch devices nor open a second
    // handle.
    if (_controller || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller && SDL_GameControllerHasRumble(controller)) {
            _controller = controller;
            return;
        }
        // One without rumble is closed again before the search moves on.
        if (controller) SDL_GameControllerClose(controller);
    }
}

void SdlHaptics::OnControllerRemoved(int instanceId) {
    if (!_controller) return;
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(_controller);
    // Compared by instance id, as device indices shift when controllers come and go; another
    // controller's removal changes nothing here.
    if (SDL_JoystickInstanceID(joystick) != instanceId) return;
    SDL_GameControllerClose(_controller);
    // Cleared before the search, which would otherwise return at once.
    _controller = nullptr;
    OpenController();
}

void SdlHaptics::Pulse(HapticPulse pulse) {
    if (!_controller) return;
    Rumble rumble = RumbleOf(pulse);
    SDL_GameControllerRumble(_controller, rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
}

}  // namespace Engine
