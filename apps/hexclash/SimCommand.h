#pragma once
// `hexclash sim`: plays a scenario file, or one of the game's scenes, headless and prints a short
// summary, or writes the run's trace as JSON Lines to a file or to standard output.
//
//   hexclash sim (--scenario FILE | --scene NAME) [--player idle|auto|stdio [--profile NAME]] [--data-dir DIR]
//                [--bot stdio] [--player-cmd CMD] [--bot-cmd CMD] [--decision-interval S] [--answer-timeout S]
//                [--difficulty easy|normal|hard]
//                [--trace FILE|-] [--stats FILE|-] [--screenshot FILE.png [--font FILE]]
//                [--seed N] [--dt S] [--duration S] [--record FILE] [--assets DIR]
//   hexclash sim --replay FILE [--data-dir DIR] [--trace FILE|-] [--stats FILE|-] [--screenshot FILE.png]
//   hexclash sim ... --snapshot-out FILE --at T
//   hexclash sim --snapshot FILE [--trace FILE|-] [--stats FILE|-] [--screenshot FILE.png]
//
// --scene NAME plays that scene of the game ("Boot" for the whole application) until its first
// level is decided, or for --duration seconds (600 by default); --player chooses who plays the
// player's race besides the scenario's own touches, and --profile how the autoplayer plays (strong,
// steady, casual or novice, tuned in the assets' player_profiles.json; strong by default). With
// --player stdio or --bot stdio a program plays that race on the bot protocol (ProtocolOptions).
// --difficulty names the bot the levels play (the one stored in the run's data without it). --data-dir keeps the preferences and the log
// file of a scene run there, so progress carries over to the next run. --stats writes the
// statistics of the run as JSON (result, game time, frames, units and nodes per race once a
// second). --seed, --dt and --duration override the scenario's own values. The summary goes to
// standard output, or to standard error when the trace or the statistics go there, so that what
// is piped on is JSON alone. --screenshot draws the last frame with the interface font. No output
// may replace the player's files, the scenario or another output (OutputTargets), and each appears
// whole or not at all. SIGINT or SIGTERM ends the run after its frame, its outputs written and the
// trace's "end" line marked interrupted, and then the program by that signal. --assets plays the
// content of another assets folder laid out like the game's own (its configuration the game's when
// it has no config/, a scenario's "level" the game's own layout when the folder has no such file);
// it does not go with --record or --replay, whose files name only the scene. --snapshot-out writes
// the battle at game time T as a snapshot (SnapshotOption), and --snapshot plays a battle on from
// one, tracing only what follows it. Exit status: 0 after
// a run, 2 for a bad scenario, command line or --assets folder or a refused output (one line on standard error
// naming the problem), 1 when the game's own assets, the interface font, the data directory or an
// output cannot be used or written.
#include "ProtocolOptions.h"
#include "SnapshotOption.h"
#include "Simulation/Scenario/Scenario.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

class SimCommand {
public:
    static constexpr double SCENE_DURATION = 600.0;  // --scene runs, seconds

    // Adds the subcommand and its options to `app`.
    explicit SimCommand(CLI::App& app);

    bool IsChosen() const { return _command->parsed(); }
    // `verbose`: the game's log lines also go to standard error.
    int Run(bool verbose) const;

private:
    void CheckOutputs() const;
    Simulation::Scenario ReadScenario(const SimRunChoice& choice) const;
    void ApplyOverrides(Simulation::Scenario& scenario, const SimRunChoice& choice) const;
    // The scenario read, with the command line over it.
    Simulation::Scenario ChosenScenario(const SimRunChoice& choice) const;

    CLI::App* _command;
    SimRunChoice _choice;
    std::optional<std::string> _dataDirectory;
    std::optional<std::string> _traceFile;
    std::optional<std::string> _statsFile;
    std::optional<std::string> _screenshotFile;
    std::optional<std::string> _fontFile;
    std::optional<ProtocolOptions> _protocol;  // after _choice, whose player it reads
    std::optional<std::string> _snapshotOutFile;
    std::optional<double> _snapshotAt;
    std::optional<std::string> _snapshotFile;
    std::optional<std::string> _recordFile;
    std::optional<std::string> _replayFile;
};
