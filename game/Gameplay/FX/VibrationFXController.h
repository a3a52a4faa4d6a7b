#pragma once
// Turns PlayVibroEvent records from the bus into a pulse of the device's haptics. A run without a
// haptics device (headless, tests, a phone without one) simply gives no pulse, and neither does
// one whose player turned vibration off. Every pulse is also announced on PulsePlayedEvent, device
// or not, so that a simulated run can trace the
// pulses a player would have felt; with nobody subscribed that costs nothing.
#include "Services/Events/GameEvents.h"
#include "Services/Events/VibrationType.h"
#include "engine/core/HapticsDevice.h"
#include "engine/core/Signal.h"

#include <optional>

namespace Gameplay::FX {

class VibrationFXController {
public:
    using VibrationType = Services::Events::VibrationType;

    // Subscribes to PlayVibroEvent at once.
    VibrationFXController();
    // Unsubscribes, so a controller dropped without Clear leaves no listener behind.
    ~VibrationFXController();
    VibrationFXController(const VibrationFXController&) = delete;
    VibrationFXController& operator=(const VibrationFXController&) = delete;

    void Clear();
    // SELECTION, LIGHT, MEDIUM and HEAVY pulse the device while vibration is on; any other value
    // does nothing.
    void OnPlayVibroHandler(const Services::Events::PlayVibroEvent& evt);

    Engine::Signal<VibrationType>& PulsePlayedEvent() { return _pulsePlayedEvent; }

private:
    static std::optional<Engine::HapticPulse> PulseOf(VibrationType type);

    Engine::Signal<VibrationType> _pulsePlayedEvent;
};

}  // namespace Gameplay::FX
