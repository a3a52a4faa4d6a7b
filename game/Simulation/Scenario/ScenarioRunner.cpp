// One run: a fresh World seeded from the scenario, the frame driver first, then the map or the
// scenes with their trace, then the frames.
#include "Simulation/Scenario/ScenarioRunner.h"

#include "Gameplay/Units/UnitDrawing.h"
#include "Services/Data/Player/ProgressStore.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "Simulation/Scenario/RunSampler.h"
#include "Simulation/Scenario/RunTally.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioFrameDriver.h"
#include "Simulation/Scenario/ScenarioLevel.h"
#include "Simulation/Scenario/SceneRun.h"
#include "Simulation/Trace/BusTrace.h"
#include "Simulation/Trace/MapTrace.h"
#include "Util/CollectionExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Simulation {

// Rounds up, so a part frame counts as a whole one: 1 s at 0.4 s per frame is 2.5 and gives 3,
// while a quotient of 3.0000000001 still gives 3. A duration of zero gives no frames. `dt` must be
// above zero.
long long ScenarioRunner::FrameCount(double duration, double dt) {
    // A duration a rounding error above a whole number of frames does not add one.
    return static_cast<long long>(std::ceil(duration / dt - 1e-6));
}

RunSummary ScenarioRunner::Run() {
    Engine::World world;
    world.GetLogger().SetEcho(_logEcho);
    world.SetPosesEveryFrame(_posesEveryFrame);
    if (_drawsUnits) Gameplay::Units::UnitDrawing::Require();
    // Both generators are seeded before any object is created, so random draws made during setup
    // repeat with the seed as well as those made in the frames.
    Engine::Random::Seed(_scenario.Seed);
    Util::CollectionExtension::Seed(_scenario.Seed);
    RunSummary summary = std::holds_alternative<MapScenario>(_scenario.PlayedOn)
                             ? RunMap(world, std::get<MapScenario>(_scenario.PlayedOn))
                             : RunScenes(world, std::get<SceneScenario>(_scenario.PlayedOn));
    // The World is still alive here, but the action player and other helpers local to RunMap or
    // RunScenes are gone, so the view should look at the World and not step it. A run that throws
    // never gets here.
    if (_lastFrameView) _lastFrameView(world);
    return summary;
}

RunSummary ScenarioRunner::RunMap(Engine::World& world, const MapScenario& map) {
    ActionPlayer actions(_scenario.Actions);
    auto& driver = world.CreateObject("ScenarioDriver").AddComponent<ScenarioFrameDriver>();
    ScenarioLevel level(map, _scenario.Source);
    actions.SetMap(level.Map());
    driver.SetActions(actions);
    driver.SetMapToUpdate(level.Map());
    RunTally tally(level.Map());
    RunSampler sampler;
    // Declared outside the `if` so that the traces live through all the frames; they stay empty
    // without a writer.
    std::optional<MapTrace> mapTrace;
    std::optional<BusTrace> busTrace;
    if (_trace) {
        mapTrace.emplace(*_trace, level.Map());
        busTrace.emplace(*_trace);
    }

    RunSummary summary = Heading();
    // The callback always returns false: a winner does not end a map run, only the duration, a
    // stop request or an exception does.
    RunFrames(world, actions, summary, [&] {
        sampler.Update(level.Map(), world.GetClock().nowSeconds);
        return false;
    });
    summary.EndTime = world.GetClock().nowSeconds;
    summary.SendRequests = actions.SendRequests();
    summary.UpgradeRequests = actions.UpgradeRequests();
    summary.Nodes = RunSummary::NodeStates(level.Map());
    summary.PlayerRace = map.Settings.PlayerRace;
    tally.FillIn(summary);
    // Comes after the tally has filled in the winner, which this reads. A level won at 12.5 s of a
    // 30 s run is entered with 12.5, one without a winner with the end time.
    summary.Levels.push_back(
        {"", summary.PlayerRace, summary.Winner, summary.Winner ? summary.WinnerTime : summary.EndTime});
    sampler.FillIn(summary);
    if (_trace) {
        MapTrace::WriteEnd(*_trace, summary);
        _trace->Flush();
    }
    return summary;
}

RunSummary ScenarioRunner::RunScenes(Engine::World& world, const SceneScenario& scenario) {
    UsePreferences(world);
    ActionPlayer actions(_scenario.Actions);
    actions.SetTrace(_trace);
    Engine::GameObject& driverObject = world.CreateObject("ScenarioDriver");
    // Without this the first scene load would destroy the driver, and the actions with it would
    // stop.
    driverObject.MarkSurvivesSceneLoad();
    driverObject.AddComponent<ScenarioFrameDriver>().SetActions(actions);
    SceneRun scenes(scenario, _scenario.Seed, actions, _trace, _protocol);
    scenes.Start();

    RunSummary summary = Heading();
    RunFrames(world, actions, summary, [&] {
        scenes.AfterFrame();
        // Checked before the decision, so a broken contract fails the run even in the frame that
        // decides the level.
        if (_protocol && _protocol->Error()) throw ScenarioError(*_protocol->Error());
        return scenario.StopWhenDecided && scenes.IsDecided();
    });
    summary.EndTime = world.GetClock().nowSeconds;
    summary.SendRequests = actions.SendRequests();
    summary.UpgradeRequests = actions.UpgradeRequests();
    scenes.FillIn(summary);
    // Needs the levels that FillIn has just added. The programs are told the winner of the first
    // level, or none when no level was recorded.
    if (_protocol) _protocol->Finish(summary.Levels.empty() ? std::nullopt : summary.Levels.front().Winner);
    if (_dataDirectory)
        summary.UnsavedProgress = Services::Data::Player::ProgressStore::UnsavedProgress(world, *_dataDirectory);
    // Written last because the end line is made from the finished summary.
    if (_trace) {
        MapTrace::WriteEnd(*_trace, summary);
        _trace->Flush();
    }
    return summary;
}

template <typename AfterFrame>
void ScenarioRunner::RunFrames(Engine::World& world, const ActionPlayer& actions, RunSummary& summary,
                               AfterFrame afterFrame) const {
    const long long frames = FrameCount(_scenario.Duration, _scenario.Dt);
    for (summary.Frames = 0; summary.Frames < frames;) {
        if (_beforeFrame) _beforeFrame(world);
        world.Step(static_cast<float>(_scenario.Dt));
        // Counted right after the step, so the frame that ends a run early is included.
        ++summary.Frames;
        if (_afterFrame) _afterFrame(world);
        if (actions.Error()) throw ScenarioError(_scenario.Source + ": " + *actions.Error());
        // Asked before the stop request: a run that ends here is not marked as interrupted, even
        // if a stop was wanted in the same frame.
        if (afterFrame()) return;
        if (_stopRequested && _stopRequested()) {
            summary.Interrupted = true;
            return;
        }
    }
}

RunSummary ScenarioRunner::Heading() const {
    RunSummary summary;
    summary.Source = _scenario.Source;
    summary.Seed = _scenario.Seed;
    summary.Dt = _scenario.Dt;
    return summary;
}

// The store is opened before the first scene, so the boot scene reads the saved progress. A run
// without a window has nobody to read a notice: a store it cannot use stops it.
void ScenarioRunner::UsePreferences(Engine::World& world) const {
    if (!_dataDirectory) return;
    // The log file is opened only when Create reports no problem; otherwise the run is left to
    // fail in Open.
    if (!Engine::DataDirectory::Create(*_dataDirectory))
        world.GetLogger().OpenFile((*_dataDirectory / Engine::DataDirectory::LOG_FILE).string());
    Services::Data::Player::ProgressStore::Open(world, *_dataDirectory,
                                                Services::Data::Player::ProgressStore::WhenUnusable::Fail);
}

}  // namespace Simulation
