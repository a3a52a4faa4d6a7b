#pragma once
// Per level: how strong each race is and at which warrior level its nodes start.
#include "Gameplay/Units/RaceType.h"
#include "Gameplay/Units/WarriorLevel.h"

#include <vector>

namespace Services::Data::GameSettings {

struct LevelNodeStatsSettings {
    struct RacePowerMultiplier {
        Gameplay::Units::RaceType Type = Gameplay::Units::RaceType::NONE;
        float Power = 1.0f;
    };

    struct RaceStartLevel {
        Gameplay::Units::RaceType Type = Gameplay::Units::RaceType::RED;
        Gameplay::Units::WarriorLevel StartLevel = Gameplay::Units::WarriorLevel::ADVANCED;
    };

    std::vector<RacePowerMultiplier> RacePowers;  // a race without an entry has power 1
    std::vector<RaceStartLevel> RaceStartLevels;
};

}  // namespace Services::Data::GameSettings
