// The difficulty as a preference key.
#include "Services/Data/Player/PlayerDifficulty.h"

#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"

#include <string>

namespace Services::Data::Player {

using GameSettings::Difficulty;

Difficulty PlayerDifficulty::Stored() {
    const std::string name = Engine::Prefs::GetString(ConstPrm::PrefsKey::DIFFICULTY);
    return ParseEnumName<Difficulty>(name).value_or(DEFAULT);
}

bool PlayerDifficulty::IsChosen() { return Engine::Prefs::HasKey(ConstPrm::PrefsKey::DIFFICULTY); }

void PlayerDifficulty::Set(Difficulty difficulty) {
    Engine::Prefs::SetString(ConstPrm::PrefsKey::DIFFICULTY, std::string(NameOf(difficulty)));
}

}  // namespace Services::Data::Player
