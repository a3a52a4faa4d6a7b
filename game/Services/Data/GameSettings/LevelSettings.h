#pragma once
// The settings of one level: race strengths and start levels, which race each side plays, and the
// par time a win is measured against for its stars.
#include "Gameplay/Units/RaceType.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"

namespace Services::Data::GameSettings {

struct LevelSettings {
    Services::Data::GameSettings::LevelNodeStatsSettings LevelNodeStatsSettings;
    Gameplay::Units::RaceType PlayerRace = Gameplay::Units::RaceType::BLUE;
    Gameplay::Units::RaceType AIRace = Gameplay::Units::RaceType::RED;
    float ParTime = 120.0f;  // seconds: a win within it earns three stars, within twice it two
};

}  // namespace Services::Data::GameSettings
