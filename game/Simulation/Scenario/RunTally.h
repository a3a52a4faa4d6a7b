#pragma once
// Counts what a run's summary reports from the map's hooks: the winner and when it was declared,
// the units launched and landed.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/RunSummary.h"
#include "engine/core/Ref.h"

namespace Simulation {

class RunTally {
public:
    explicit RunTally(Gameplay::Map::MapController& map);
    ~RunTally();
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;

    // Fills the winner and unit counts of `summary`.
    void FillIn(RunSummary& summary) const;

    const std::optional<Core::RaceType>& Winner() const { return _winner; }
    double WinnerTime() const { return _winnerTime; }

private:
    Engine::Ref<Gameplay::Map::MapController> _map;
    std::optional<Core::RaceType> _winner;
    double _winnerTime = 0.0;
    int _launched = 0;
    int _landed = 0;
};

}  // namespace Simulation
