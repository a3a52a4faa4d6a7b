// Options as preference keys, and sound options as engine volumes.
#include "Services/Data/Player/PlayerOptions.h"

#include "Util/ConstPrm.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player {

// Turns each option into a preference key, and the two sound options into engine volumes of 1 or
// 0. Set must write before it calls Apply, because Apply rereads the store and would otherwise put
// the old volume back.
bool PlayerOptions::IsOn(Option option) { return Engine::Prefs::GetInt(KeyOf(option), 1) != 0; }

void PlayerOptions::Set(Option option, bool isOn) {
    Engine::Prefs::SetInt(KeyOf(option), isOn ? 1 : 0);
    Apply();
}

void PlayerOptions::Apply() {
    Engine::Audio::SetEffectsVolume(IsOn(Option::SOUND_EFFECTS) ? 1.0f : 0.0f);
    Engine::Audio::SetMusicVolume(IsOn(Option::MUSIC) ? 1.0f : 0.0f);
}

const char* PlayerOptions::KeyOf(Option option) {
    switch (option) {
    case Option::SOUND_EFFECTS: return ConstPrm::PrefsKey::SOUND_EFFECTS_ON;
    case Option::MUSIC: return ConstPrm::PrefsKey::MUSIC_ON;
    case Option::VIBRATION: return ConstPrm::PrefsKey::VIBRATION_ON;
    }
    // Reached only by a value outside the enum; it then shares the sound effects key.
    return ConstPrm::PrefsKey::SOUND_EFFECTS_ON;
}

}  // namespace Services::Data::Player
