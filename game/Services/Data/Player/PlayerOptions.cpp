// Options as preference keys, sound options as engine volumes and the speed as the clock's pace.
#include "Services/Data/Player/PlayerOptions.h"

#include "Util/ConstPrm.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace Services::Data::Player {

bool PlayerOptions::IsOn(Option option) {
    const int stored = Engine::Prefs::GetInt(KeyOf(option), IsOnWhenAbsent(option) ? 1 : 0);
    // The two kinds of option treat an odd number differently: a stored 2 reads as on for music
    // but as off for the palette.
    return IsOnWhenAbsent(option) ? stored != 0 : stored == 1;
}

void PlayerOptions::Set(Option option, bool isOn) {
    Engine::Prefs::SetInt(KeyOf(option), isOn ? 1 : 0);
    // Apply reads everything back from the store, so the new value has to be written before it
    // runs.
    Apply();
}

int PlayerOptions::GameSpeed() {
    const int stored = Engine::Prefs::GetInt(ConstPrm::PrefsKey::GAME_SPEED, GAME_SPEEDS.front());
    // A stored 60 is not in the list and reads as 100; the entry itself is not rewritten.
    const bool isOffered = std::find(GAME_SPEEDS.begin(), GAME_SPEEDS.end(), stored) != GAME_SPEEDS.end();
    return isOffered ? stored : GAME_SPEEDS.front();
}

void PlayerOptions::SetGameSpeed(int percent) {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::GAME_SPEED, percent);
    Apply();
}

int PlayerOptions::NextGameSpeed() {
    const auto current = std::find(GAME_SPEEDS.begin(), GAME_SPEEDS.end(), GameSpeed());
    // GameSpeed returns only members of GAME_SPEEDS, so the search always succeeds and current + 1
    // is at most the end: 75 gives 50, and 50 gives 100.
    return current + 1 == GAME_SPEEDS.end() ? GAME_SPEEDS.front() : *(current + 1);
}

void PlayerOptions::Apply() {
    Engine::Audio::SetEffectsVolume(IsOn(Option::SOUND_EFFECTS) ? 1.0f : 0.0f);
    Engine::Audio::SetMusicVolume(IsOn(Option::MUSIC) ? 1.0f : 0.0f);
    // The clock takes a factor, not per cent: 75 becomes 0.75.
    Engine::Time::SetScale(static_cast<float>(GameSpeed()) / 100.0f);
}

const char* PlayerOptions::KeyOf(Option option) {
    switch (option) {
    case Option::SOUND_EFFECTS: return ConstPrm::PrefsKey::SOUND_EFFECTS_ON;
    case Option::MUSIC: return ConstPrm::PrefsKey::MUSIC_ON;
    case Option::VIBRATION: return ConstPrm::PrefsKey::VIBRATION_ON;
    case Option::COLOR_BLIND_PALETTE: return ConstPrm::PrefsKey::COLOR_BLIND_PALETTE;
    }
    // Every enumerator returns inside the switch, so only a value outside the enum gets here. A
    // new option needs its own case, or it would share the sound effects key.
    return ConstPrm::PrefsKey::SOUND_EFFECTS_ON;
}

bool PlayerOptions::IsOnWhenAbsent(Option option) { return option != Option::COLOR_BLIND_PALETTE; }

}  // namespace Services::Data::Player
