// The level list and its verification on the command line.
#include "LevelsCommand.h"

#include "AssetsOption.h"
#include "ExitStatus.h"
#include "NumberCheck.h"
#include "Simulation/AutoPlayer/AutoVerification.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

// Offers the levels subcommand, which prints the level names or plays the levels many times and
// tabulates the wins. The constructor ties each option to a field of this object by reference, so
// the object must stay in place until CLI11 has parsed the command line, and Run must come after
// that. Run picks List or Verify, and both load their content through AssetsOption. A broken
// --assets folder becomes status 2 here, while other exceptions pass on to the caller. Names and
// the table go to standard output, progress and complaints to standard error, so the table can be
// redirected alone.
LevelsCommand::LevelsCommand(CLI::App& app)
    : _runs(Simulation::AutoVerification::DEFAULT_RUNS),
      _duration(Simulation::AutoVerification::DEFAULT_DURATION),
      _jobs(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {
    _command = app.add_subcommand("levels", "List the levels, or check with --verify that each can be won");
    auto* verify = _command->add_flag("--verify", _verify,
                                      "Play every level with the autoplayer against the bot and tabulate the results");
    // Because of needs, --runs without --verify is a command line error instead of an option that
    // quietly does nothing.
    _command->add_option("--runs", _runs, "Runs per level, one seed each")->check(CLI::Range(1, 100000))->needs(verify);
    _command->add_option("--seed", _seed, "Seed of the first run; later runs count up from it")->needs(verify);
    _command->add_option("--duration", _duration, "Game seconds a run may last before it counts as not won")
        ->check(NumberCheck::Between(1.0, 86400.0))
        ->needs(verify);
    _command->add_option("--level", _levels, "Verify only this level (may be repeated)")->needs(verify);
    // hardware_concurrency may answer 0 when the core count is unknown, which the initializer
    // raises to 1. capture_default_str copies the current value into the help text, so _jobs must
    // be set before this.
    _command->add_option("-j,--jobs", _jobs, "Runs played at once, each on a thread of its own")
        ->check(CLI::Range(1, 1024))
        ->needs(verify)
        ->capture_default_str();
    // Has no needs(verify), since the plain list reads the assets too.
    _command->add_option("--assets", _assets, "Assets folder to play instead of the game's own")
        ->check(CLI::ExistingDirectory);
}

int LevelsCommand::Run(bool verbose) const {
    try {
        return _verify ? Verify(verbose) : List();
    } catch (const AssetsOption::Error& error) {
        std::cerr << "hexclash: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    }
}

int LevelsCommand::List() const {
    const Simulation::AutoVerification verification(AssetsOption::Load(_assets));
    for (const std::string& level : verification.LevelNames()) std::cout << level << '\n';
    return ExitStatus::OK;
}

int LevelsCommand::Verify(bool verbose) const {
    Simulation::AutoVerification verification(AssetsOption::Load(_assets));
    verification.SetLogEcho(verbose);
    verification.SetRuns(_runs);
    verification.SetFirstSeed(_seed);
    verification.SetDuration(_duration);
    verification.SetThreads(_jobs);
    const std::vector<std::string> levels = _levels.empty() ? verification.LevelNames() : _levels;
    // Names are checked before the first run, so a typo in the last --level does not cost the time
    // of playing the others.
    for (const std::string& level : levels)
        if (!verification.IsLevel(level)) {
            std::cerr << "hexclash: --level " << level << ": not a level of the game\n";
            return ExitStatus::BAD_INPUT;
        }
    const auto start = std::chrono::steady_clock::now();
    // Finished may be null, and then only the count of runs is printed.
    const auto results = verification.Verify(levels, [start](const Simulation::AutoVerification::Progress& progress) {
        if (const auto* level = progress.Finished)
            fmt::print(std::cerr, "{0}: won {1} of {2}\n", level->Level, level->Wins, level->Runs);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print(std::cerr, "{0}/{1} runs done, {2:.1f} s\n", progress.RunsDone, progress.Runs, elapsed.count());
    });
    Simulation::AutoVerification::PrintTable(std::cout, results);
    if (Simulation::AutoVerification::EveryLevelWon(results)) return ExitStatus::OK;
    for (const auto& result : results)
        if (result.Wins == 0) fmt::print(std::cerr, "hexclash: {0} was never won\n", result.Level);
    return NEVER_WON;
}
