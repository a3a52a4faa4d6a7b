#pragma once
// Per level: how strong each race is and at which warrior level its nodes start.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"

#include <vector>

namespace Services::Data::GameSettings {

struct LevelNodeStatsSettings {
    struct RacePowerMultiplier {
        Core::RaceType Type = Core::RaceType::NONE;
        float Power = 1.0f;
    };

    struct RaceStartLevel {
        Core::RaceType Type = Core::RaceType::RED;
        Core::WarriorLevel StartLevel = Core::WarriorLevel::ADVANCED;
    };

    std::vector<RacePowerMultiplier> RacePowers;  // a race without an entry has power 1
    std::vector<RaceStartLevel> RaceStartLevels;
};

}  // namespace Services::Data::GameSettings
