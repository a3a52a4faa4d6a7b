#pragma once
// `hexclash levels`: lists the game's levels in play order, or, with --verify, checks that each
// can be won by playing it with the autoplayer against the bot over several seeds, or, with
// --grade, measures how each kind of player fares on each level, or, with --generate, grows a
// board of its own from a seed (LevelGeneration).
//
//   hexclash levels [--verify [--profile NAME] | --grade [--json]] [--difficulty easy|normal|hard]
//                   [--runs N] [--seed N] [--duration S] [--level NAME]... [-j N] [--assets DIR]
//
// --verify plays every level (the tutorial first) --runs times (5 by default) with the seeds
// --seed, --seed + 1, ... (1 on), each run until the level is decided or --duration game seconds
// (900 by default) have passed, and prints a Markdown table: level, wins/runs, median time to win
// and median units left on the player's nodes, both over the won runs; --profile plays it as that
// player profile instead of the strongest. --grade plays the same runs with every profile (strong,
// steady, casual, novice) and prints a Markdown table with a row per level and a column per
// profile, each cell the runs won / lost / undecided and the median game time to decide (over the
// decided runs); with --json one JSON object instead: {"difficulty", "runs", "cells": [{"level",
// "profile", "won", "lost", "undecided", "median_decided_s"}]}, the median in seconds to a tenth
// or null. --difficulty plays the bot of that difficulty (easy by default). --level keeps to the named levels (the
// option may be repeated); -j plays that many runs at once on as many threads (the number of cores
// by default), with the same table as one after the other. Each level's line also goes to
// standard error as soon as it is known, and after every run the runs done so far out of all and
// the seconds since the start. --assets plays the content of another assets folder laid out like
// the game's own, and its player profiles (the game's configuration when it has no config/, as
// tests/data/classic, the boards of the first campaign). Exit status: 0 when every level was won at least once
// (and after any grading), NEVER_WON when some level never was, 2 for a wrong command line or a
// broken --assets folder, 1 when the game's own assets cannot be loaded.
#include "Services/Data/Profiles/PlayerProfiles.h"
#include "Simulation/AutoPlayer/AutoVerification.h"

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
    // Refuses the options of a run (--runs, --seed, ...) without --verify or --grade.
    void CheckRunOptions() const;
    int List() const;
    // The runs as the options set them up.
    Simulation::AutoVerification Configured(bool verbose) const;
    // The levels --level names (every level without it); none after one that is not a level of
    // the game (said on standard error).
    std::optional<std::vector<std::string>> ChosenLevels(const Simulation::AutoVerification& verification) const;
    int Verify(Simulation::AutoVerification verification, const std::vector<std::string>& levels,
               const Services::Data::Profiles::PlayerProfiles& profiles) const;
    int Grade(const Simulation::AutoVerification& verification, const std::vector<std::string>& levels,
              const Services::Data::Profiles::PlayerProfiles& profiles) const;
    void PrintGradeJson(const std::vector<Simulation::AutoLevelResult>& results) const;

    CLI::App* _command;
    bool _verify = false;
    bool _grade = false;
    bool _json = false;
    bool _generate = false;
    std::optional<std::string> _band;
    std::optional<std::string> _out;
    int _runs = 0;
    uint32_t _seed = 1;
    double _duration = 0.0;
    int _jobs = 1;
    std::vector<std::string> _levels;
    std::optional<std::string> _profile;
    std::optional<std::string> _difficulty;
    std::optional<std::string> _assets;
    std::vector<CLI::Option*> _runOptions;
};
