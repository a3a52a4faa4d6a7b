#pragma once
// A device that can give a haptic pulse. The window backend provides one where SDL has a rumble
// device; headless runs have none, and a missing device is never an error.
namespace Engine {

enum class HapticPulse { Selection, Light, Medium, Heavy };

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
    // Whether a pulse can be felt here at all (a motor or a rumble is there), so that the game
    // offers vibration only where it means something.
    virtual bool IsAvailable() const { return true; }
};

}  // namespace Engine
