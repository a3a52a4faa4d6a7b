#pragma once
// Haptic pulses through SDL's game-controller rumble. Without a rumble-capable controller every
// pulse does nothing: a missing device is never an error.
#include "engine/core/HapticsDevice.h"

struct _SDL_GameController;

namespace Engine {

class SdlHaptics : public HapticsDevice {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Looks for a controller when none is open (at start and when one is plugged in).
    void OpenController();
    // Forgets the controller when it is unplugged.
    void OnControllerRemoved(int instanceId);
    bool HasDevice() const { return _controller != nullptr; }

    void Pulse(HapticPulse pulse) override;
    bool IsAvailable() const override { return HasDevice(); }

private:
    _SDL_GameController* _controller = nullptr;
};

}  // namespace Engine
