// Level layout files: an input that loads as a layout is played on the game's configuration,
// every owner starting at SIMPLE, the bot playing RED against an idle BLUE.
#include "FuzzRun.h"

#include "Scenes/LevelLayout.h"
#include "Services/Data/ConfigError.h"

#include <cstddef>
#include <cstdint>

namespace {

Services::Data::GameSettings::LevelSettings EveryOwnerAtSimple() {
    using Core::RaceType;
    Services::Data::GameSettings::LevelSettings settings;
    for (RaceType race : {RaceType::NONE, RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE})
        settings.LevelNodeStatsSettings.RaceStartLevels.push_back({race, Core::WarriorLevel::SIMPLE});
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::FuzzRun::QuietWorld();
    const auto document = Fuzz::FuzzRun::ParsedJson(data, size);
    if (!document) return 0;
    Simulation::MapScenario map;
    try {
        map.Layout = Scenes::LevelLayout::FromJson(*document, "input");
    } catch (const Services::Data::ConfigError&) {
        return 0;
    }
    map.Settings = EveryOwnerAtSimple();
    map.Config = *Fuzz::FuzzRun::ShippedContent()->GameProcessConfig;
    Simulation::Scenario scenario;
    scenario.Source = "input";
    scenario.PlayedOn = std::move(map);
    Fuzz::FuzzRun::PlayBriefly(std::move(scenario));
    return 0;
}
