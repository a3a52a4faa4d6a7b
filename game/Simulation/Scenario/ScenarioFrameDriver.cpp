// Requests first, then the map's production, as at the start of a level frame.
#include "Simulation/Scenario/ScenarioFrameDriver.h"

#include "engine/core/World.h"

namespace Simulation {

void ScenarioFrameDriver::OnFrame() {
    if (_actions) _actions->RunDue(Engine::World::Current().GetClock().unscaledSeconds);
    if (_map) _map->OnUpdate();
}

}  // namespace Simulation
