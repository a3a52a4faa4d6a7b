#pragma once
// The component that runs a scenario's frame: first the requests due at this frame's clock, then,
// for a map scenario, the map's per-frame update that a level driver would make. It is created
// before anything else of the run, so its frame comes first.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Simulation {

class ScenarioFrameDriver final : public Engine::Component {
public:
    // `actions` is a plain object of the runner and outlives the run's frames.
    void SetActions(ActionPlayer& actions) { _actions = &actions; }
    // The map to update every frame; none when a level driver of its own updates it.
    void SetMapToUpdate(Gameplay::Map::MapController& map) { _map = map; }

    void OnFrame() override;

private:
    ActionPlayer* _actions = nullptr;
    Engine::Ref<Gameplay::Map::MapController> _map;
};

}  // namespace Simulation
