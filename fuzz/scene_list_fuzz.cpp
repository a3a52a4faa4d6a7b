// The level list (scenes.json): an input that loads, with the game's configuration and layouts,
// is played from the boot scene, the way the application starts.
#include "FuzzRun.h"

#include "Scenes/GameScenes.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::FuzzRun::QuietWorld();
    const auto document = Fuzz::FuzzRun::ParsedJson(data, size);
    if (!document) return 0;
    const auto shipped = Fuzz::FuzzRun::ShippedContent();
    Simulation::SceneScenario scenes;
    try {
        scenes.Content = Scenes::GameContent::Assemble(
            *shipped->GameProcessConfig, Services::Data::Scene::ScenesDataConfigLoader::FromJson(*document, "input"),
            Scenes::GameContent::DefaultAssetsDirectory() / "levels");
    } catch (const Services::Data::ConfigError&) {
        return 0;
    }
    scenes.SceneName = Scenes::GameScenes::BOOT;
    scenes.Player = Simulation::ScenarioPlayer::AUTO;
    Simulation::Scenario scenario;
    scenario.Source = "input";
    scenario.PlayedOn = std::move(scenes);
    Fuzz::FuzzRun::PlayBriefly(std::move(scenario));
    return 0;
}
