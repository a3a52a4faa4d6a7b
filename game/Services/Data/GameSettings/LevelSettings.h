#pragma once
// The settings of one level: race strengths and start levels, which race the player plays and
// which races the bots play (one bot each; "AIRace" in a file names one race or a list), the
// par time a win is measured against for its stars, and the busiest moments of its unit pools.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"

#include <vector>

namespace Services::Data::GameSettings {

// The most units of one race and warrior level that whole games of the level, the bot against the
// autoplayer, had out of their pool at once (standing on nodes and in the air): what the level's
// unit pools are sized from at its load, so that they never grow mid-battle.
struct UnitPoolPeak {
    Core::RaceType Race = Core::RaceType::NONE;
    Core::WarriorLevel Level = Core::WarriorLevel::BASE;
    int Units = 0;
};

struct LevelSettings {
    Services::Data::GameSettings::LevelNodeStatsSettings LevelNodeStatsSettings;
    Core::RaceType PlayerRace = Core::RaceType::BLUE;
    std::vector<Core::RaceType> AIRaces{Core::RaceType::RED};
    float ParTime = 120.0f;                   // seconds: a win within it earns three stars, within twice it two
    std::vector<UnitPoolPeak> UnitPoolPeaks;  // none: the configured pool sizes serve
};

}  // namespace Services::Data::GameSettings
