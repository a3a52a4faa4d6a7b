#pragma once
// `hexclash levels`: lists the game's levels in play order, or, with --verify, checks that each
// can be won by playing it with the autoplayer against the bot over several seeds.
//
//   hexclash levels [--verify] [--runs N] [--seed N] [--duration S] [--level NAME]... [-j N] [--assets DIR]
//
// --verify plays every level (the tutorial first) --runs times (5 by default) with the seeds
// --seed, --seed + 1, ... (1 on), each run until the level is decided or --duration game seconds
// (900 by default) have passed, and prints a Markdown table: level, wins/runs, median time to win
// and median units left on the player's nodes, both over the won runs; --level keeps to the named
// levels (the option may be repeated); -j plays that many runs at once on as many threads (the
// number of cores by default), with the same table as one after the other. Each level's line also
// goes to standard error as soon as it is known, and after every run the runs done so far out of
// all and the seconds since the start. --assets plays the content of another assets folder
// laid out like the game's own. Exit status: 0 when every level was won at least once,
// NEVER_WON when some level never was, 2 for a wrong command line or a broken --assets folder,
// 1 when the game's own assets cannot be loaded.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LevelsCommand {
public:
    static constexpr int NEVER_WON = 3;

    // Adds the subcommand and its options to `app`.
    explicit LevelsCommand(CLI::App& app);

    bool IsChosen() const { return _command->parsed(); }
    // `verbose`: the game's log lines also go to standard error.
    int Run(bool verbose) const;

private:
    int Verify(bool verbose) const;
    int List() const;

    CLI::App* _command;
    bool _verify = false;
    int _runs = 0;
    uint32_t _seed = 1;
    double _duration = 0.0;
    int _jobs = 1;
    std::vector<std::string> _levels;
    std::optional<std::string> _assets;
};
