#pragma once
// The settings of one level: race strengths and start levels, and which race each side plays.
#include "Gameplay/Units/RaceType.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"

namespace Services::Data::GameSettings {

struct LevelSettings {
    Services::Data::GameSettings::LevelNodeStatsSettings LevelNodeStatsSettings;
    Gameplay::Units::RaceType PlayerRace = Gameplay::Units::RaceType::BLUE;
    Gameplay::Units::RaceType AIRace = Gameplay::Units::RaceType::RED;
};

} // namespace Services::Data::GameSettings
