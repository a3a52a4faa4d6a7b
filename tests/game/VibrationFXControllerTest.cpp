// Haptic pulses from PlayVibroEvent: each vibration kind gives one pulse of its own strength on
// the World's haptics device, is announced on the pulse signal (device or not), an unknown kind
// gives nothing, and after Clear nothing is heard at all.
#include "Gameplay/FX/VibrationFXController.h"
#include "Services/Events/EventBus.h"
#include "engine/core/HapticsDevice.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::HapticPulse;
using Gameplay::FX::VibrationFXController;
using Services::Events::EventBus;
using Services::Events::PlayVibroEvent;
using Services::Events::VibrationType;

// Stands in for a real device: pulses are kept in order of arrival, so a test can check their
// number as well as their strength.
class RecordingHaptics : public Engine::HapticsDevice {
public:
    void Pulse(HapticPulse pulse) override { Pulses.push_back(pulse); }
    std::vector<HapticPulse> Pulses;
};

// Goes through the bus, as the controller gets no direct call. The tests check right after this
// returns, with no world step between, so they rely on delivery during the raise.
void RaiseVibro(VibrationType type) { EventBus<PlayVibroEvent>::RaiseRegistrationInfo(PlayVibroEvent{type}); }

class VibrationFXControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.SetHaptics(&_device);
        _controller.emplace();
        // The signal belongs to the controller, so this can only follow the emplace.
        _controller->PulsePlayedEvent().Add(this, [this](VibrationType type) { _announced.push_back(type); });
    }

    // Members are destroyed in reverse order, so the controller goes before the device and the
    // world.
    Engine::World _world;
    RecordingHaptics _device;
    std::optional<VibrationFXController> _controller;  // made after the bus is reset
    std::vector<VibrationType> _announced;
};

TEST_F(VibrationFXControllerTest, EachKindGivesOnePulseOfItsStrengthAndIsAnnounced) {
    const struct {
        VibrationType type;
        HapticPulse pulse;
    } cases[] = {{VibrationType::SELECTION, HapticPulse::Selection},
                 {VibrationType::LIGHT, HapticPulse::Light},
                 {VibrationType::MEDIUM, HapticPulse::Medium},
                 {VibrationType::HEAVY, HapticPulse::Heavy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both lists grow across the loop. Uncleared, the LIGHT case would compare {Selection,
        // Light} with {Light} and fail.
        _device.Pulses.clear();
        _announced.clear();
        RaiseVibro(c.type);
        // Comparing whole vectors also catches a doubled pulse.
        EXPECT_EQ(_device.Pulses, std::vector<HapticPulse>{c.pulse});
        EXPECT_EQ(_announced, std::vector<VibrationType>{c.type});
    }
}

TEST_F(VibrationFXControllerTest, AnUnknownKindGivesNothing) {
    RaiseVibro(static_cast<VibrationType>(7));
    EXPECT_TRUE(_device.Pulses.empty());
    EXPECT_TRUE(_announced.empty());
}

TEST_F(VibrationFXControllerTest, WithoutADeviceThePulseIsStillAnnouncedAndNothingFails) {
    // The recorder still exists but is detached, so its empty list shows that the pulse went
    // nowhere.
    _world.SetHaptics(nullptr);
    RaiseVibro(VibrationType::MEDIUM);
    EXPECT_TRUE(_device.Pulses.empty());
    EXPECT_EQ(_announced, std::vector<VibrationType>{VibrationType::MEDIUM});
}

TEST_F(VibrationFXControllerTest, AfterClearOrDestructionNoPulseComes) {
    _controller->Clear();
    RaiseVibro(VibrationType::MEDIUM);
    EXPECT_TRUE(_device.Pulses.empty());
    EXPECT_TRUE(_announced.empty());

    { VibrationFXController dropped; }
    // The cleared controller is still alive here, so zero needs both Clear and the destructor to
    // have unsubscribed.
    EXPECT_EQ(EventBus<PlayVibroEvent>::ListenerCount(), 0u);
}

}  // namespace
