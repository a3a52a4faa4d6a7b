// Listens to the map for the summary's figures.
#include "Simulation/Scenario/RunTally.h"

#include "engine/core/World.h"

namespace Simulation {

using Core::RaceType;
using Core::WarriorLevel;

// Handlers registered on the map's winner, launch and landing events update the tally's own
// figures until the destructor removes them, and FillIn copies those figures into a summary.
RunTally::RunTally(Gameplay::Map::MapController& map) : _map(map) {
    map.SetWinnerEvent().Add(this, [this](RaceType race) {
        _winner = race;
        _winnerTime = Engine::World::Current().GetClock().nowSeconds;
    });
    map.UnitLaunched().Add(this, [this](int, int, RaceType, WarriorLevel) { ++_launched; });
    map.UnitLanding().Add(this, [this](int, RaceType, WarriorLevel) { ++_landed; });
}

RunTally::~RunTally() {
    // Without a map there is nothing to unhook; otherwise the handlers must go, because they
    // capture this.
    if (!_map) return;
    _map->SetWinnerEvent().RemoveAllOf(this);
    _map->UnitLaunched().RemoveAllOf(this);
    _map->UnitLanding().RemoveAllOf(this);
}

void RunTally::FillIn(RunSummary& summary) const {
    summary.Winner = _winner;
    summary.WinnerTime = _winnerTime;
    summary.UnitsLaunched = _launched;
    summary.UnitsLanded = _landed;
}

}  // namespace Simulation
