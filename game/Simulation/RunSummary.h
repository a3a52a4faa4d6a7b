#pragma once
// What a scenario run came to: how long it ran, who won and when, how many requests it made and
// units it moved, and every node's state at the end. `hexclash sim` prints it when no trace is
// asked for; the trace's "end" line carries the same node states.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Units/RaceType.h"
#include "Gameplay/Units/WarriorLevel.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Simulation {

struct RunSummary {
    struct NodeState {
        Gameplay::Units::RaceType Owner = Gameplay::Units::RaceType::NONE;
        Gameplay::Units::WarriorLevel Level = Gameplay::Units::WarriorLevel::BASE;
        int Units = 0;
    };

    std::string Source;
    uint32_t Seed = 0;
    double Dt = 0.0;
    long long Frames = 0;
    double EndTime = 0.0;  // game clock at the end
    std::optional<Gameplay::Units::RaceType> Winner;
    double WinnerTime = 0.0;  // game clock when the winner was declared
    int SendRequests = 0;
    int UpgradeRequests = 0;
    int UnitsLaunched = 0;  // one per unit and hop
    int UnitsLanded = 0;
    std::vector<NodeState> Nodes;

    static std::vector<NodeState> NodeStates(const Gameplay::Map::MapController& map);
    // A few lines for a person reading a terminal.
    void Print(std::ostream& out) const;
};

} // namespace Simulation
