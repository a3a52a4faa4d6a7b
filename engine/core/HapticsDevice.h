#pragma once
// A device that can give a haptic pulse. The window backend provides one where SDL has a rumble
// device; headless runs have none, and a missing device is never an error.
namespace Engine {

enum class HapticPulse { Selection, Light, Medium, Heavy };

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace Engine
