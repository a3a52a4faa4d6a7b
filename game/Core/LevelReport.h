#pragma once
// What happened in one level, for the end-of-level summary: how long it was played, how many
// units the player sent and how many nodes it took, and the units each side held once a second.
#include "Core/RaceType.h"

#include <vector>

namespace Core {

struct LevelReport {
    struct Sample {
        float Time = 0.0f;  // game seconds since the level started
        int Player = 0;     // units on the player's nodes
        int Opponent = 0;   // units on the bot's nodes
        int Neutral = 0;    // units on neutral nodes
    };

    RaceType PlayerRace = RaceType::NONE;
    RaceType OpponentRace = RaceType::NONE;
    float Duration = 0.0f;  // game seconds from the start of play to the decision
    int UnitsSent = 0;      // units the player's sends took off its nodes
    int NodesTaken = 0;     // nodes that fell to the player
    std::vector<Sample> Samples;

    // The player's share of the units on the map, in whole percent, at each sample (0 where the
    // map holds no units): the curve a best run leaves behind as the ghost of the end screens.
    std::vector<int> PlayerShares() const;
};

}  // namespace Core
