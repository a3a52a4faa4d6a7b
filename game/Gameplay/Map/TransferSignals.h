#pragma once
// Observation hooks on the units that travel between nodes, for what only watches a game: the
// level's statistics, its sound effects and the tools that trace it (the scenario runner). The map
// controller owns one set and shares it with its nodes; with nobody subscribed, raising a hook is
// an empty walk and costs nothing.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "engine/core/Signal.h"

namespace Gameplay::Map {

struct TransferSignals {
    // A transfer took its units off the sender: the sender's index, its race and the units taken.
    // Raised once per send, however many hops the units then travel.
    Engine::Signal<int, Core::RaceType, int> TransferStarted;
    // One travelling unit put on its way: node index of the hop's start, of the hop's end, and
    // the unit's race and level. Raised for every hop of a path transfer.
    Engine::Signal<int, int, Core::RaceType, Core::WarriorLevel> UnitLaunched;
    // A travelling unit about to be handed to the target node's AddUnit: the target's index and
    // the unit's race and level. Units vanishing on the middle nodes of a path raise nothing.
    Engine::Signal<int, Core::RaceType, Core::WarriorLevel> UnitLanding;
};

}  // namespace Gameplay::Map
