#pragma once
// The races a classic level's screens show: the shipped race table, and BLUE, NEUTRAL and RED
// starting the level.
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Data/ConfigLoader.h"

namespace Testing {

inline Scenes::Prefabs::ScreensPrefab::Races ClassicScreenRaces() {
    using Core::RaceType;
    const auto config =
        Services::Data::ConfigLoader::LoadGameProcessConfig(Services::Data::ConfigLoader::DefaultConfigDirectory());
    return {config.Races, {RaceType::BLUE, RaceType::NEUTRAL, RaceType::RED}};
}

}  // namespace Testing
