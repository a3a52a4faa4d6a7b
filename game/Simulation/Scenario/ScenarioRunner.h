#pragma once
// Plays a scenario headless, in a World of its own, with the scenario's fixed time step until its
// duration has passed (the run goes on after a winner unless the scenario stops when decided),
// and returns what it came to. With a trace writer it also writes the run's trace: "init" first
// for each map, then map, node, bus and (for scene runs) scene, screen, vibrate and press lines
// as they happen, "end" last.
//
//   Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::Load("duel.json"));
//   runner.SetTrace(&writer);
//   Simulation::RunSummary summary = runner.Run();
//
// A scene run keeps its preferences and its log file in the data directory when one is given, so
// progress carries from one run to the next; without one they live in memory and start afresh.
#include "Simulation/Protocol/ProtocolGame.h"
#include "Simulation/Scenario/RunSummary.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Trace/TraceWriter.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {
class World;
}

namespace Simulation {

class ScenarioRunner {
public:
    explicit ScenarioRunner(Scenario scenario) : _scenario(std::move(scenario)) {}

    void SetTrace(TraceWriter* trace) { _trace = trace; }
    // Whether the game's log lines also go to standard error (they do not by default).
    void SetLogEcho(bool echo) { _logEcho = echo; }
    void SetDataDirectory(std::filesystem::path directory) { _dataDirectory = std::move(directory); }
    // Whether the models are posed every frame, as if drawn (they are not by default: nothing
    // draws them).
    void SetPosesEveryFrame(bool everyFrame) { _posesEveryFrame = everyFrame; }
    // Whether the unit figures are made although no renderer is attached (a picture of the last
    // frame is drawn); by default the run plays on the rules alone.
    void SetDrawsUnits(bool drawsUnits) { _drawsUnits = drawsUnits; }
    // Called with the run's World after its last frame, before the World goes (to draw a picture
    // of how the run ended, say).
    void SetLastFrameView(std::function<void(Engine::World&)> view) { _lastFrameView = std::move(view); }
    // Called with the run's World before every frame, the first included (a replay queues the
    // touches of the frame there, a recorder starts watching).
    void SetBeforeFrame(std::function<void(Engine::World&)> beforeFrame) { _beforeFrame = std::move(beforeFrame); }
    // Called with the run's World after each frame (to take a snapshot of the battle, say).
    void SetAfterFrame(std::function<void(Engine::World&)> afterFrame) { _afterFrame = std::move(afterFrame); }
    // Asked after every frame; once it answers true the run ends with that frame, as if its time
    // were up, and its summary and the trace's "end" line say it was interrupted.
    void SetStopRequest(std::function<bool()> stopRequested) { _stopRequested = std::move(stopRequested); }
    // Programs play races of a scene run on the protocol; a broken contract ends the run with a
    // ScenarioError naming the program and its line, and the end of the run gives each program
    // its last line.
    void SetProtocol(ProtocolGame* protocol) { _protocol = protocol; }

    // Throws ScenarioError when the map cannot be set up or an action names a node the map of
    // its level does not have, Engine::PrefsStoreError (a std::runtime_error) when the data
    // directory or its store cannot be used. Progress left unsaved at the end is in the summary.
    RunSummary Run();

    // Frames a run of `duration` seconds takes at `dt` seconds per frame.
    static long long FrameCount(double duration, double dt);

private:
    RunSummary RunMap(Engine::World& world, const MapScenario& map);
    RunSummary RunScenes(Engine::World& world, const SceneScenario& scenes);
    void UsePreferences(Engine::World& world) const;
    // Steps the World frame by frame, counting the frames into `summary`; `afterFrame` returns
    // true to end the run early.
    template <typename AfterFrame>
    void RunFrames(Engine::World& world, const class ActionPlayer& actions, RunSummary& summary,
                   AfterFrame afterFrame) const;
    RunSummary Heading() const;

    Scenario _scenario;
    TraceWriter* _trace = nullptr;
    bool _logEcho = false;
    bool _posesEveryFrame = false;
    bool _drawsUnits = false;
    std::optional<std::filesystem::path> _dataDirectory;
    std::function<void(Engine::World&)> _lastFrameView;
    std::function<void(Engine::World&)> _beforeFrame;
    std::function<void(Engine::World&)> _afterFrame;
    std::function<bool()> _stopRequested;
    ProtocolGame* _protocol = nullptr;
};

}  // namespace Simulation
