#pragma once
// What a map scenario plays on: the map scene of its layout (nodes, views, overlays, camera), the
// unit factory, and the map initialised with the scenario's configuration and settings, as the
// level driver would set them up. It lives in the current World and must be dropped before it.
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Map/MapController.h"
#include "Scenes/MapSceneBuilder.h"
#include "Simulation/Scenario/Scenario.h"

#include <memory>
#include <string>

namespace Simulation {

class ScenarioLevel {
public:
    // Throws ScenarioError when the configuration or settings cannot set the map up (a race with
    // no start level, a unit archetype listed twice, ...), naming `source`.
    ScenarioLevel(const MapScenario& scenario, const std::string& source);

    Gameplay::Map::MapController& Map() { return *_scene.Map; }

private:
    Services::Data::GameSettings::GameProcessConfig _config;
    std::unique_ptr<Gameplay::Factories::UnitFactory> _unitFactory;
    Scenes::MapScene _scene;
};

}  // namespace Simulation
