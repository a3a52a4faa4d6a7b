// Sets the map of a scenario up. The game refuses a configuration it cannot play with an
// invalid-argument (or out-of-range) error; for a scenario that is a bad scenario, reported with its source.
#include "Simulation/Scenario/ScenarioLevel.h"

#include "Gameplay/Units/UnitDrawing.h"
#include "Simulation/Scenario/ScenarioError.h"

#include <stdexcept>

namespace Simulation {

ScenarioLevel::ScenarioLevel(const MapScenario& scenario, const std::string& source) : _config(scenario.Config) {
    try {
        Scenes::MapSceneBuilder::AssignTemplates(_config);
        _unitFactory = std::make_unique<Gameplay::Factories::UnitFactory>(_config.FactorySettings,
                                                                           scenario.Settings.UnitPoolPeaks,
                                                                           Gameplay::Units::UnitDrawing::IsOn());
        _scene = Scenes::MapSceneBuilder::Build(scenario.Layout);
        _scene.Map->Init(_config.MapSettings, scenario.Settings.LevelNodeStatsSettings, *_unitFactory,
                         _scene.NodeOverlayParent->GetTransform(), scenario.Settings.PlayerRace);
    } catch (const std::logic_error& error) {
        throw ScenarioError(source + ": the map cannot be set up: " + error.what());
    }
}

}  // namespace Simulation
