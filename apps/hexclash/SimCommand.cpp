// The scenario runner's command: read the scenario, apply the command line over it, open the
// trace only once the scenario is known to be good (so a bad run never truncates an earlier
// trace), run, report.
#include "SimCommand.h"

#include "ExitStatus.h"
#include "Services/Data/ConfigError.h"
#include "Simulation/ScenarioError.h"
#include "Simulation/ScenarioLoader.h"
#include "Simulation/ScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// The trace goes to standard output for "-", else to a file that must not be the scenario itself.
class TraceOutput {
public:
    TraceOutput(const std::string& target, const std::string& scenarioFile) {
        if (target == "-") return;
        std::error_code error;
        if (std::filesystem::equivalent(target, scenarioFile, error))
            throw Simulation::ScenarioError("--trace " + target + ": is the scenario file itself");
        _file = std::make_unique<std::ofstream>(target, std::ios::binary | std::ios::trunc);
        if (!*_file) throw Simulation::ScenarioError("--trace " + target + ": cannot be opened for writing");
    }

    std::ostream& Stream() { return _file ? *_file : std::cout; }

private:
    std::unique_ptr<std::ofstream> _file;
};

} // namespace

SimCommand::SimCommand(CLI::App& app) {
    _command = app.add_subcommand("sim", "Play a scenario headless and report or trace it");
    _command->add_option("--scenario", _scenarioFile, "Scenario file (JSON)")->required();
    _command->add_option("--trace", _traceFile, "Write the trace as JSON Lines to FILE, or to standard output with -");
    _command->add_option("--seed", _seed, "Random seed (overrides the scenario)");
    _command->add_option("--dt", _dt, "Seconds per frame (overrides the scenario)")->check(CLI::PositiveNumber);
    _command->add_option("--duration", _duration, "Game seconds to run (overrides the scenario)")
        ->check(CLI::NonNegativeNumber);
}

int SimCommand::Run() const {
    try {
        Simulation::Scenario scenario = Simulation::ScenarioLoader::Load(_scenarioFile);
        if (_seed) scenario.Seed = *_seed;
        if (_dt) scenario.Dt = *_dt;
        if (_duration) scenario.Duration = *_duration;
        Simulation::ScenarioRunner runner(std::move(scenario));
        if (!_traceFile) {
            runner.Run().Print(std::cout);
            return ExitStatus::OK;
        }
        TraceOutput output(*_traceFile, _scenarioFile);
        Simulation::TraceWriter trace(output.Stream());
        runner.SetTrace(&trace);
        runner.Run();
        return ExitStatus::OK;
    } catch (const Simulation::ScenarioError& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const Services::Data::ConfigError& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    }
}
