// The bus subscription and the mapping from vibration kinds to haptic pulses.
#include "Gameplay/FX/VibrationFXController.h"

#include "Services/Data/Player/PlayerOptions.h"
#include "Services/Events/EventBus.h"
#include "engine/core/World.h"

namespace Gameplay::FX {

using Services::Data::Player::PlayerOptions;
using Services::Events::EventBus;
using Services::Events::PlayVibroEvent;

// Registration hands the bus this object's address, so the controller has to stay where it was
// built for as long as it listens; the deleted copy operations keep a second object from sharing
// the handler.
VibrationFXController::VibrationFXController() {
    EventBus<PlayVibroEvent>::AddListener(this, &VibrationFXController::OnPlayVibroHandler);
}

VibrationFXController::~VibrationFXController() { Clear(); }

// The destructor calls this again after an explicit Clear, so removing the same listener twice has
// to be harmless.
void VibrationFXController::Clear() {
    EventBus<PlayVibroEvent>::RemoveListener(this, &VibrationFXController::OnPlayVibroHandler);
}

void VibrationFXController::OnPlayVibroHandler(const PlayVibroEvent& evt) {
    const std::optional<Engine::HapticPulse> pulse = PulseOf(evt.Type);
    // The option is read for each event rather than kept, so a change of the setting counts from
    // the next event on.
    if (!pulse || !PlayerOptions::IsOn(PlayerOptions::Option::VIBRATION)) return;
    if (Engine::HapticsDevice* device = Engine::World::Current().Haptics()) device->Pulse(*pulse);
    _pulsePlayedEvent.Invoke(evt.Type);
}

std::optional<Engine::HapticPulse> VibrationFXController::PulseOf(VibrationType type) {
    switch (type) {
    case VibrationType::SELECTION: return Engine::HapticPulse::Selection;
    case VibrationType::LIGHT: return Engine::HapticPulse::Light;
    case VibrationType::MEDIUM: return Engine::HapticPulse::Medium;
    case VibrationType::HEAVY: return Engine::HapticPulse::Heavy;
    }
    // Reached only by a value outside the four cases; the empty result makes the handler return
    // before the pulse and the announcement.
    return std::nullopt;
}

}  // namespace Gameplay::FX
