#pragma once
// Haptic pulses through the browser's vibration call (navigator.vibrate). Phones with a vibration
// motor buzz; desktops and browsers without the call stay silent, never an error. Browsers let a
// page vibrate only after the player has touched it: pulses before that are silent too. Only a
// touch device is taken to have a motor.
#include "engine/core/HapticsDevice.h"

namespace Engine {

class BrowserVibration : public HapticsDevice {
public:
    void Pulse(HapticPulse pulse) override;
    // A touch screen with the vibration call: a desktop browser has the call but no motor.
    bool IsAvailable() const override;
};

}  // namespace Engine
