#pragma once
// Plays a scenario headless, in a World of its own, with the scenario's fixed time step until its
// duration has passed (the run goes on after a winner), and returns what it came to. With a trace
// writer it also writes the run's trace: "init" first, then map, node and bus lines as they
// happen, "end" last.
//
//   Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::Load("duel.json"));
//   runner.SetTrace(&writer);
//   Simulation::RunSummary summary = runner.Run();
#include "Simulation/RunSummary.h"
#include "Simulation/Scenario.h"
#include "Simulation/TraceWriter.h"

namespace Simulation {

class ScenarioRunner {
public:
    explicit ScenarioRunner(Scenario scenario) : _scenario(std::move(scenario)) {}

    void SetTrace(TraceWriter* trace) { _trace = trace; }
    // Whether the game's log lines also go to standard error (they do by default).
    void SetLogEcho(bool echo) { _logEcho = echo; }

    // Throws ScenarioError when the map cannot be set up.
    RunSummary Run();

    // Frames a run of `duration` seconds takes at `dt` seconds per frame.
    static long long FrameCount(double duration, double dt);

private:
    Scenario _scenario;
    TraceWriter* _trace = nullptr;
    bool _logEcho = true;
};

} // namespace Simulation
