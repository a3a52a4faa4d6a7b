// Money lives under "PlayerBank".
#include "Services/Data/Player/PlayerBank.h"

#include "Util/ConstPrm.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player {

// The default serves twice: the store returns it for a missing key, and it replaces a negative sum
// here. With a default of 0, a stored -5 is logged and reads as 0, but the entry stays -5 until
// SaveMoney overwrites it.
int PlayerBank::GetAmountMoney(int defaultSum) const {
    const int stored = Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_BANK, defaultSum);
    if (stored >= 0) return stored;
    Engine::Debug::LogWarning("The bank \"{0}\" holds {1} coins, which is no balance: it reads as {2}",
                              ConstPrm::PrefsKey::PLAYER_BANK, stored, defaultSum);
    return defaultSum;
}

void PlayerBank::SaveMoney(int sum) const { Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_BANK, sum); }

}  // namespace Services::Data::Player
