// The version a replay is stamped with (the game's own, given by the build) and the settings it carries.
#include "Services/Replay/Replay.h"

#include "Util/ConstPrm.h"

namespace Services::Replay {

const char* Replay::GameVersion() { return HEXCLASH_VERSION; }

const std::array<const char*, 3>& Replay::SettingKeys() {
    static constexpr std::array<const char*, 3> KEYS = {
        ConstPrm::PrefsKey::SOUND_EFFECTS_ON, ConstPrm::PrefsKey::MUSIC_ON, ConstPrm::PrefsKey::VIBRATION_ON};
    return KEYS;
}

}  // namespace Services::Replay
