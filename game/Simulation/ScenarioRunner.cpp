// One run: a fresh World seeded from the scenario, the frame driver first, then the map and the
// trace, then the frames.
#include "Simulation/ScenarioRunner.h"

#include "Simulation/ActionPlayer.h"
#include "Simulation/BusTrace.h"
#include "Simulation/MapTrace.h"
#include "Simulation/RunTally.h"
#include "Simulation/ScenarioFrameDriver.h"
#include "Simulation/ScenarioLevel.h"
#include "Util/CollectionExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <cmath>
#include <optional>

namespace Simulation {

long long ScenarioRunner::FrameCount(double duration, double dt) {
    // A duration a rounding error above a whole number of frames does not add one.
    return static_cast<long long>(std::ceil(duration / dt - 1e-6));
}

RunSummary ScenarioRunner::Run() {
    Engine::World world;
    world.GetLogger().SetEcho(_logEcho);
    Engine::Random::Seed(_scenario.Seed);
    Util::CollectionExtension::Seed(_scenario.Seed);

    ActionPlayer actions(_scenario.Actions);
    auto& driver = world.CreateObject("ScenarioDriver").AddComponent<ScenarioFrameDriver>();
    ScenarioLevel level(_scenario);
    actions.SetMap(level.Map());
    driver.SetActions(actions);
    driver.SetMapToUpdate(level.Map());
    RunTally tally(level.Map());
    std::optional<MapTrace> mapTrace;
    std::optional<BusTrace> busTrace;
    if (_trace) {
        mapTrace.emplace(*_trace, level.Map());
        busTrace.emplace(*_trace);
    }

    RunSummary summary;
    summary.Source = _scenario.Source;
    summary.Seed = _scenario.Seed;
    summary.Dt = _scenario.Dt;
    summary.Frames = FrameCount(_scenario.Duration, _scenario.Dt);
    for (long long frame = 0; frame < summary.Frames; ++frame) world.Step(static_cast<float>(_scenario.Dt));

    summary.EndTime = world.GetClock().nowSeconds;
    summary.SendRequests = actions.SendRequests();
    summary.UpgradeRequests = actions.UpgradeRequests();
    summary.Nodes = RunSummary::NodeStates(level.Map());
    tally.FillIn(summary);
    if (mapTrace) mapTrace->WriteEnd(summary);
    if (_trace) _trace->Flush();
    return summary;
}

} // namespace Simulation
