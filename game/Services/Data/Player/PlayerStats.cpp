// Points under "PlayerPoints", the index under "PlayerScraperIndex".
#include "Services/Data/Player/PlayerStats.h"

#include "Util/ConstPrm.h"
#include "engine/prefs/Prefs.h"

namespace Services::Data::Player {

// Keeps points and the cosmetic index under separate keys, with no copy in memory. The setters
// replace the stored number as passed, so a caller adding points computes the new total first.
int PlayerStats::GetPointAmount() const { return Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_POINTS); }

void PlayerStats::SetPoints(int pointsAmount) const {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_POINTS, pointsAmount);
}

int PlayerStats::GetScraperIndex() const { return Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_SCRAPER_INDEX); }

void PlayerStats::SetScraperIndex(int index) const {
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_SCRAPER_INDEX, index);
}

}  // namespace Services::Data::Player
