#pragma once
// `hexclash sim`: plays a scenario file headless and prints a short summary, or writes the run's
// trace as JSON Lines to a file or to standard output.
//
//   hexclash sim --scenario FILE [--trace FILE|-] [--seed N] [--dt S] [--duration S]
//
// --seed, --dt and --duration override the scenario's own values. Exit status: 0 after a run,
// 2 for a bad scenario or command line (one line on standard error naming the problem), 1 when the
// game's own assets cannot be read.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

class SimCommand {
public:
    // Adds the subcommand and its options to `app`.
    explicit SimCommand(CLI::App& app);

    bool IsChosen() const { return _command->parsed(); }
    int Run() const;

private:
    CLI::App* _command;
    std::string _scenarioFile;
    std::optional<std::string> _traceFile;
    std::optional<uint32_t> _seed;
    std::optional<double> _dt;
    std::optional<double> _duration;
};
