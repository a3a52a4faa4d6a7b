#pragma once
// The game's transfer and production rules as the autoplayer needs them to plan: which share of a
// node's units a send takes, the fewest units a node must hold to send, how fast nodes produce
// and how long a hop takes. Read once from the root configuration; the defaults are those of the
// configuration records, for a run that has no GameSettings.
#include "Services/Data/GameSettings/GameProcessConfig.h"

namespace Simulation {

struct AutoRules {
    float MovedShare = 0.33f;
    int MinAmountInNode = 1;
    float SpawnUnitDelay = 1.0f;
    float PushDelay = 0.5f;
    float JumpDuration = 1.0f;
    int ColumAmount = 3;
    float DoubleClickDelay = 0.2f;

    static AutoRules From(const Services::Data::GameSettings::GameProcessConfig& config);

    // Units a node holding `units` sends, rounded as the node rounds (halves to even).
    int SendAmount(int units) const;
    // Seconds from a send of `amount` units leaving to its last unit landing `hops` nodes away:
    // every hop but the last waits for all its waves to leave before the next hop starts.
    float TravelSeconds(int amount, int hops) const;
};

} // namespace Simulation
