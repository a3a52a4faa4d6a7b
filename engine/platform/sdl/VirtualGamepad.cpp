// Attaching and detaching SDL's virtual joystick as a game controller with rumble.
#include "engine/platform/sdl/VirtualGamepad.h"

#include <SDL.h>

#include <string>

namespace Engine {

VirtualGamepad::VirtualGamepad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "hexclash virtual gamepad";
    // SDL hands this pointer back to OnRumble, so the object must stay at its address while the
    // pad is attached.
    description.userdata = this;
    description.Rumble = &VirtualGamepad::OnRumble;
    _deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    // A throwing constructor skips the destructor, which is fine here because nothing was
    // attached.
    if (_deviceIndex < 0) throw std::runtime_error(std::string("Cannot attach a virtual gamepad: ") + SDL_GetError());
}

VirtualGamepad::~VirtualGamepad() { Unplug(); }

void VirtualGamepad::Unplug() {
    // Makes a second call do nothing, such as the destructor's after an explicit Unplug.
    if (_deviceIndex < 0) return;
    SDL_JoystickDetachVirtual(_deviceIndex);
    _deviceIndex = -1;
}

int VirtualGamepad::OnRumble(void* self, uint16_t lowFrequency, uint16_t highFrequency) {
    static_cast<VirtualGamepad*>(self)->_rumbles.push_back({lowFrequency, highFrequency});
    // Zero tells SDL that the rumble succeeded.
    return 0;
}

}  // namespace Engine
