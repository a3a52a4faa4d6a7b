// The root configuration file (game_process.json): an input that loads, with the game's unit
// templates, is played on the first level's layout and settings.
#include "FuzzRun.h"

#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigRules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Services::Data::ConfigLoader;
    // Comes first so that the World exists before the steps below can log.
    Fuzz::FuzzRun::QuietWorld();
    // Read once per process: the input replaces the root file alone, and the unit templates stay
    // the game's own.
    static const nlohmann::json characterStuff =
        ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::CHARACTER_STUFF_FILE);
    const auto document = Fuzz::FuzzRun::ParsedJson(data, size);
    if (!document) return 0;
    const auto content = Fuzz::FuzzRun::ShippedContent();
    const auto& firstLevel = content->ScenesDataConfig->Scenes().front();
    Simulation::MapScenario map;
    try {
        map.Config = ConfigLoader::GameProcessConfigFrom(*document, "input", characterStuff, "character stuff");
        // Inside the try because a configuration can load and still not fit this level's settings,
        // which is a refusal too.
        Services::Data::ConfigRules::CheckStartLevels(map.Config, "input", firstLevel.LevelSettings(), "scenes.json",
                                                      "Scenes[0].LevelSettings");
    } catch (const Services::Data::ConfigError&) {
        return 0;
    }
    // Outside the try: layout and settings are the game's own, so an error here is not the input's
    // and escapes as a finding.
    map.Layout = content->Layout(firstLevel.LayoutName());
    map.Settings = firstLevel.LevelSettings();
    Simulation::Scenario scenario;
    scenario.Source = "input";
    scenario.PlayedOn = std::move(map);
    // Dt is not set above because PlayBriefly overwrites it.
    Fuzz::FuzzRun::PlayBriefly(std::move(scenario));
    return 0;
}
