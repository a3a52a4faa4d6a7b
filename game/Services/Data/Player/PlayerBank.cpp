// Money lives under "PlayerBank".
#include "Services/Data/Player/PlayerBank.h"

#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player {

// Reads and replaces one stored sum, with no copy in memory. To add 20 to 100, a caller reads 100
// and saves 120.
int PlayerBank::GetAmountMoney(int defaultSum) const {
    return Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_BANK, defaultSum);
}

void PlayerBank::SaveMoney(int sum) const { Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_BANK, sum); }

}  // namespace Services::Data::Player
