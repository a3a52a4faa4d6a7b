// The level list, its verification and its grading on the command line.
#include "LevelsCommand.h"

#include "AssetsOption.h"
#include "DifficultyOption.h"
#include "ExitStatus.h"
#include "LevelGeneration.h"
#include "NumberCheck.h"
#include "ProfileOption.h"
#include "Util/NameSuggestion.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <thread>

using Services::Data::Profiles::PlayerProfiles;
using Simulation::AutoLevelResult;
using Simulation::AutoVerification;

namespace {

// Progress on standard error: each level (and profile, when grading) as soon as it is known,
// and after every run the runs done so far.
AutoVerification::ProgressListener ProgressLines(bool grading) {
    // The start time is captured once, when the listener is made, so the seconds printed count
    // from the beginning of the whole verification or grading and not from each level.
    return [grading, start = std::chrono::steady_clock::now()](const AutoVerification::Progress& progress) {
        // Finished is null for a report that completes no level; such a report prints only the
        // line of runs done.
        if (const AutoLevelResult* done = progress.Finished) {
            if (grading)
                fmt::print(std::cerr, "{0} {1}: won {2}, lost {3}, undecided {4}\n", done->Level, done->Profile,
                           done->Wins, done->Losses, done->Undecided());
            else
                fmt::print(std::cerr, "{0}: won {1} of {2}\n", done->Level, done->Wins, done->Runs);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print(std::cerr, "{0}/{1} runs done, {2:.1f} s\n", progress.RunsDone, progress.Runs, elapsed.count());
    };
}

}  // namespace

// hardware_concurrency may return 0 when the number of cores is unknown, so the maximum with 1
// keeps at least one job: 0 gives 1, 8 gives 8. The options write straight into this object's
// members and the callback captures this, so the object must stay at its address until parsing is
// over.
LevelsCommand::LevelsCommand(CLI::App& app)
    : _runs(AutoVerification::DEFAULT_RUNS),
      _duration(AutoVerification::DEFAULT_DURATION),
      _jobs(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {
    _command = app.add_subcommand("levels", "List the levels, or check with --verify that each can be won");
    auto* verify = _command->add_flag("--verify", _verify,
                                      "Play every level with the autoplayer against the bot and tabulate the results");
    auto* grade = _command->add_flag(
        "--grade", _grade, "Play every level with every player profile and tabulate won, lost and undecided runs");
    // An exclusion in CLI11 works in both directions, so this call and the two on --generate cover
    // each pair of the three modes.
    grade->excludes(verify);
    auto* generate = _command->add_flag(
        "--generate", _generate,
        "Grow the board of --seed inside a difficulty band, graded by the autoplayer, and write its layout to --out");
    generate->excludes(verify)->excludes(grade);
    // The band has no default here: it stays empty when not given, and Run fills in
    // LevelGeneration::DEFAULT_BAND.
    _command->add_option("--band", _band, "The difficulty band of a generated board (medium by default)")
        ->check(CLI::IsMember({"easy", "medium", "hard"}))
        ->needs(generate);
    _command->add_option("--out", _out, "The layout file a generated board is written to (NAME.json)")->needs(generate);
    // These options are kept in a list because needs() can't say "one mode or another";
    // CheckRunOptions walks the list instead. A new option that only makes sense for a run belongs
    // in it, or it would be silently accepted when the levels are merely listed.
    _runOptions = {
        _command->add_option("--runs", _runs, "Runs per level, one seed each")->check(CLI::Range(1, 100000)),
        _command->add_option("--seed", _seed, "Seed of the first run; later runs count up from it"),
        _command->add_option("--duration", _duration, "Game seconds a run may last before it counts as undecided")
            ->check(NumberCheck::Between(1.0, 86400.0)),
        _command->add_option("--level", _levels, "Play only this level (may be repeated)"),
        _command->add_option("-j,--jobs", _jobs, "Runs played at once, each on a thread of its own")
            ->check(CLI::Range(1, 1024))
            ->capture_default_str(),
    };
    ProfileOption::Add(*_command, _profile)->needs(verify);
    // The difficulty joins the list too, while --profile stays out of it, as its needs(verify)
    // already ties it to a single mode.
    _runOptions.push_back(DifficultyOption::Add(*_command, _difficulty));
    _command->add_flag("--json", _json, "Print the grading as one JSON object")->needs(grade);
    _command->add_option("--assets", _assets, "Assets folder to play instead of the game's own")
        ->check(CLI::ExistingDirectory);
    // The check waits until the subcommand's arguments are parsed, so the flags and counts it
    // reads don't depend on the order they were typed in. Its ValidationError is then reported
    // like other parse errors.
    _command->parse_complete_callback([this] { CheckRunOptions(); });
}

// With --verify or --grade every run option is accepted. With --generate a seed and an output are
// required and just three run options pass; with no mode, giving any run option is an error.
void LevelsCommand::CheckRunOptions() const {
    if (_verify || _grade) return;
    if (_generate) {
        // The count is asked for because _seed starts at 1, so its value can't tell a missing
        // --seed from --seed 1.
        if (_command->get_option("--seed")->count() == 0) throw CLI::ValidationError("--generate needs --seed S");
        // Run dereferences _out without looking, and relies on this refusal.
        if (!_out) throw CLI::ValidationError("--generate needs --out FILE.json");
    }
    for (const CLI::Option* option : _runOptions) {
        // For example, --generate --seed 7 -j 4 passes this loop, but adding --runs 3 is refused.
        // Without --generate this is false, so a plain "levels --seed 7" is refused as well.
        const bool generating = _generate && (option->check_name("--seed") || option->check_name("-j") ||
                                              option->check_name("--difficulty"));
        if (option->count() > 0 && !generating)
            throw CLI::ValidationError(option->get_name() + " requires --verify or --grade");
    }
}

int LevelsCommand::Run(bool verbose) const {
    try {
        // The values are matched to LevelGeneration's fields by position. Band and Out are both
        // strings, so swapping those two fields in the struct would still compile and mix them up
        // here.
        if (_generate)
            return LevelGeneration{_seed, _band.value_or(LevelGeneration::DEFAULT_BAND), *_out, _assets, _jobs,
                                   DifficultyOption::Of(_difficulty)}
                .Run();
        if (!_verify && !_grade) return List();
        const AutoVerification verification = Configured(verbose);
        // The level names are settled before the profiles are loaded and any run is played, so a
        // misspelt --level ends the command early.
        const std::optional<std::vector<std::string>> levels = ChosenLevels(verification);
        if (!levels) return ExitStatus::BAD_INPUT;
        const Services::Data::Profiles::PlayerProfiles profiles = ProfileOption::Load(_assets);
        return _grade ? Grade(verification, *levels, profiles) : Verify(verification, *levels, profiles);
    } catch (const AssetsOption::Error& error) {
        // Only a broken assets folder becomes an exit status here; other exceptions pass on to the
        // caller.
        std::cerr << "hexclash: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    }
}

int LevelsCommand::List() const {
    const AutoVerification verification(AssetsOption::Load(_assets));
    for (const std::string& level : verification.LevelNames()) std::cout << level << '\n';
    return ExitStatus::OK;
}

AutoVerification LevelsCommand::Configured(bool verbose) const {
    AutoVerification verification(AssetsOption::Load(_assets));
    verification.SetLogEcho(verbose);
    verification.SetRuns(_runs);
    verification.SetFirstSeed(_seed);
    verification.SetDuration(_duration);
    verification.SetThreads(_jobs);
    verification.SetDifficulty(DifficultyOption::Of(_difficulty));
    return verification;
}

// Named levels come back as typed, in that order and with repeats kept. The first unknown name
// ends the check, so a second one is not reported.
std::optional<std::vector<std::string>> LevelsCommand::ChosenLevels(const AutoVerification& verification) const {
    if (_levels.empty()) return verification.LevelNames();
    for (const std::string& level : _levels)
        if (!verification.IsLevel(level)) {
            std::cerr << "hexclash: --level " << level << ": not a level of the game"
                      << Util::NameSuggestion::Hint(level, verification.LevelNames()) << '\n';
            return std::nullopt;
        }
    return _levels;
}

// The verification is taken by value, so setting the profile changes a copy and leaves the
// caller's untouched.
int LevelsCommand::Verify(AutoVerification verification, const std::vector<std::string>& levels,
                          const PlayerProfiles& profiles) const {
    const std::string name = _profile.value_or(ProfileOption::DEFAULT);
    verification.SetProfile({name, *profiles.Named(name)});
    const auto results = verification.Verify(levels, ProgressLines(false));
    AutoVerification::PrintTable(std::cout, results);
    if (AutoVerification::EveryLevelWon(results)) return ExitStatus::OK;
    // The table is on standard output already; the levels without a win are named on standard
    // error, so a redirected table holds nothing else.
    for (const auto& result : results)
        if (result.Wins == 0) fmt::print(std::cerr, "hexclash: {0} was never won\n", result.Level);
    return NEVER_WON;
}

int LevelsCommand::Grade(const AutoVerification& verification, const std::vector<std::string>& levels,
                         const PlayerProfiles& profiles) const {
    std::vector<Simulation::AutoNamedProfile> graded;
    // Grading hands the profiles over as a list, in the order of NAMES, where Verify sets a single
    // one on the verification.
    for (std::string_view name : PlayerProfiles::NAMES) graded.push_back({std::string(name), *profiles.Named(name)});
    const auto results = verification.Grade(levels, graded, ProgressLines(true));
    if (_json)
        PrintGradeJson(results);
    else
        AutoVerification::PrintGradeTable(std::cout, results);
    return ExitStatus::OK;
}

// The fields in the order they are read in, the medians to a tenth of a second as the table
// shows them.
void LevelsCommand::PrintGradeJson(const std::vector<AutoLevelResult>& results) const {
    // ordered_json keeps the keys as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // A median of 12.34 becomes 123.4, rounds to 123 and is written as 12.3. Without a median the
    // field is null, so the key is present in each cell.
    for (const AutoLevelResult& result : results)
        cells.push_back(
            {{"level", result.Level},
             {"profile", result.Profile},
             {"won", result.Wins},
             {"lost", result.Losses},
             {"undecided", result.Undecided()},
             {"median_decided_s", result.MedianDecidedTime
                                      ? nlohmann::ordered_json(std::round(*result.MedianDecidedTime * 10.0) / 10.0)
                                      : nlohmann::ordered_json(nullptr)}});
    // The difficulty goes through the same Of call as in Configured, so the name printed is that
    // of the bot played, also when the option was not given.
    const std::string difficulty(Core::NameOf(DifficultyOption::Of(_difficulty)));
    const nlohmann::ordered_json grading{{"difficulty", difficulty}, {"runs", _runs}, {"cells", std::move(cells)}};
    std::cout << grading.dump(2) << '\n';
}
