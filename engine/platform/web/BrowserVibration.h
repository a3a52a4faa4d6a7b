#pragma once
// Haptic pulses through the browser's vibration call (navigator.vibrate). Phones with a vibration
// motor buzz; desktops and browsers without the call stay silent, never an error. Browsers let a
// page vibrate only after the player has touched it: pulses before that are silent too.
#include "engine/core/HapticsDevice.h"

namespace Engine {

class BrowserVibration : public HapticsDevice {
public:
    void Pulse(HapticPulse pulse) override;
};

}  // namespace Engine
