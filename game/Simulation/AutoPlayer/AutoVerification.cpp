// Level-by-level runs of the autoplayer against the bot, and their table.
#include "Simulation/AutoPlayer/AutoVerification.h"

#include "Scenes/GameScenes.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/ScenarioRunner.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace Simulation {

// Turns lists of levels and profiles into a grid of independent scenario runs and boils each
// cell's runs down to one result. Verify is a grading with a single profile; Grade hands run slots
// to the threads through an atomic counter, PlayRun plays one slot, and the thread that ends a
// cell's last run calls Tally for it. Outcomes and results sit in vectors sized before the threads
// start, so every run writes to a place of its own. One mutex guards the run counts, the tallying,
// the listener calls and the first error. The print functions take the results in the order Grade
// returns them.
AutoVerification::AutoVerification(std::shared_ptr<const Scenes::GameContent> content) : _content(std::move(content)) {}

std::vector<std::string> AutoVerification::LevelNames() const {
    std::vector<std::string> names{Scenes::GameScenes::TUTORIAL};
    for (const auto& level : _content->ScenesDataConfig->Scenes()) names.push_back(level.SceneName());
    return names;
}

AutoVerification::RunOutcome AutoVerification::PlayRun(const std::string& level, const AutoNamedProfile& profile,
                                                       int run) const {
    Scenario scenario;
    scenario.Source = level;
    scenario.PlayedOn = SceneScenario{.SceneName = level,
                                      .Content = _content,
                                      .Player = ScenarioPlayer::AUTO,
                                      .AutoProfile = profile.Profile,
                                      .StopWhenDecided = true,
                                      .Difficulty = _difficulty};
    // The seed depends on the run number alone, so run 2 with a first seed of 1 uses seed 3 for
    // every level and profile, which keeps their results comparable.
    scenario.Seed = _firstSeed + static_cast<uint32_t>(run);
    scenario.Duration = _duration;
    ScenarioRunner runner(std::move(scenario));
    runner.SetLogEcho(_logEcho);
    const RunSummary summary = runner.Run();
    const std::string end = summary.Result();
    // An undecided run returns the default outcome, whose Decided is false, so Tally leaves its
    // time out of the medians.
    if (end == "none") return {};
    return {true, end == "win", summary.Levels.front().Time, static_cast<double>(summary.PlayerUnitsLeft())};
}

// Reads `runs` consecutive outcomes starting at `outcomes`. Undecided runs are not counted here
// but follow from Runs minus wins and losses: 5 runs with 3 wins and 1 loss leave 1 undecided.
AutoLevelResult AutoVerification::Tally(const std::string& level, const std::string& profile,
                                        const RunOutcome* outcomes, int runs) {
    AutoLevelResult result;
    result.Level = level;
    result.Profile = profile;
    result.Runs = runs;
    std::vector<double> winTimes;
    std::vector<double> unitsLeft;
    std::vector<double> decidedTimes;
    for (const RunOutcome* outcome = outcomes; outcome != outcomes + runs; ++outcome) {
        if (!outcome->Decided) continue;
        decidedTimes.push_back(outcome->Time);
        if (!outcome->Won) {
            ++result.Losses;
            continue;
        }
        ++result.Wins;
        winTimes.push_back(outcome->Time);
        unitsLeft.push_back(outcome->UnitsLeft);
    }
    result.MedianWinTime = Median(std::move(winTimes));
    result.MedianUnitsLeft = Median(std::move(unitsLeft));
    result.MedianDecidedTime = Median(std::move(decidedTimes));
    return result;
}

bool AutoVerification::IsLevel(const std::string& name) const {
    const auto names = LevelNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<AutoLevelResult> AutoVerification::Verify(const std::vector<std::string>& levels,
                                                      const ProgressListener& progress) const {
    return Grade(levels, {_profile}, progress);
}

// Level l played with profile p is cell l * profiles + p; its run r is slot cell * runs + r. The
// slots are handed out from the last level's down.
std::vector<AutoLevelResult> AutoVerification::Grade(const std::vector<std::string>& levels,
                                                     const std::vector<AutoNamedProfile>& profiles,
                                                     const ProgressListener& progress) const {
    const size_t cells = levels.size() * profiles.size();
    const int total = static_cast<int>(cells) * _runs;
    std::vector<RunOutcome> outcomes(static_cast<size_t>(total));
    std::vector<AutoLevelResult> results(cells);
    std::vector<int> runsLeft(cells, _runs);
    // The next number to hand out, not a count of finished runs. It may run past the total, as
    // each thread takes one number too many before it stops.
    std::atomic<int> handedOut{0};
    std::mutex finishing;
    int runsDone = 0;
    std::exception_ptr failure;

    const auto playRuns = [&] {
        for (int taken = handedOut++; taken < total; taken = handedOut++) {
            // With 2 levels, 3 profiles and 5 runs the total is 30; the first number taken, 0,
            // gives slot 29, which is cell 5: the second level, the third profile, run 4.
            const int slot = total - 1 - taken;
            const size_t cell = static_cast<size_t>(slot / _runs);
            const std::string& level = levels[cell / profiles.size()];
            const AutoNamedProfile& profile = profiles[cell % profiles.size()];
            try {
                // Written without the lock, since no other thread has this slot. The lock taken
                // afterwards makes the outcome visible to whichever thread tallies the cell.
                outcomes[static_cast<size_t>(slot)] = PlayRun(level, profile, slot % _runs);
            } catch (...) {
                const std::lock_guard lock(finishing);
                if (!failure) failure = std::current_exception();
                // Pushing the counter to the end leaves nothing to hand out: the other threads
                // finish the run they are in and then stop. Only the first error is kept.
                handedOut = total;
                return;
            }
            const std::lock_guard lock(finishing);
            Progress done{nullptr, ++runsDone, total};
            // The count reaches zero under the lock exactly once per cell, when all its outcomes
            // are written, so Tally never reads a run still in progress.
            if (--runsLeft[cell] == 0) {
                results[cell] = Tally(level, profile.Name, &outcomes[cell * static_cast<size_t>(_runs)], _runs);
                done.Finished = &results[cell];
            }
            if (progress) progress(done);
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread plays too, so 4 threads means 3 helpers, and no more threads are started
    // than there are runs.
    for (int i = 1; i < std::min(_threads, total); ++i) helpers.emplace_back(playRuns);
    playRuns();
    for (std::thread& helper : helpers) helper.join();
    // The error is rethrown only after every helper has joined, because the helpers use this
    // function's locals by reference.
    if (failure) std::rethrow_exception(failure);
    return results;
}

void AutoVerification::PrintTable(std::ostream& out, const std::vector<AutoLevelResult>& results) {
    // The format arrives as a plain pointer, which fmt cannot check at compile time, hence
    // fmt::runtime. A level without a win has no medians and shows a dash.
    const auto orDash = [](const std::optional<double>& value, const char* format) {
        return value ? fmt::format(fmt::runtime(format), *value) : std::string("-");
    };
    fmt::print(out, "| Level | Wins | Median time to win (s) | Median units left |\n");
    fmt::print(out, "|---|---|---|---|\n");
    for (const AutoLevelResult& result : results)
        fmt::print(out, "| {0} | {1}/{2} | {3} | {4} |\n", result.Level, result.Wins, result.Runs,
                   orDash(result.MedianWinTime, "{:.1f}"), orDash(result.MedianUnitsLeft, "{:.0f}"));
}

void AutoVerification::PrintGradeTable(std::ostream& out, const std::vector<AutoLevelResult>& results) {
    std::vector<std::string> profiles;
    for (const AutoLevelResult& result : results)
        if (std::find(profiles.begin(), profiles.end(), result.Profile) == profiles.end())
            profiles.push_back(result.Profile);
    fmt::print(out, "| Level | {0} |\n", fmt::join(profiles, " | "));
    fmt::print(out, "|---|{0}\n", fmt::join(std::vector<std::string>(profiles.size(), "---|"), ""));
    // Steps by whole rows: each level must have one result per profile, in the same profile order,
    // as Grade returns them. With 2 profiles, results 0 and 1 form the first row and 2 and 3 the
    // second.
    for (size_t row = 0; row < results.size(); row += profiles.size()) {
        fmt::print(out, "| {0} |", results[row].Level);
        for (size_t column = row; column < row + profiles.size(); ++column) {
            const AutoLevelResult& cell = results[column];
            fmt::print(out, " {0} / {1} / {2}, {3} |", cell.Wins, cell.Losses, cell.Undecided(),
                       cell.MedianDecidedTime ? fmt::format("{:.1f} s", *cell.MedianDecidedTime) : "-");
        }
        fmt::print(out, "\n");
    }
}

// One win among a level's runs is enough, and an empty list counts as won.
bool AutoVerification::EveryLevelWon(const std::vector<AutoLevelResult>& results) {
    return std::all_of(results.begin(), results.end(), [](const AutoLevelResult& result) { return result.Wins > 0; });
}

// Takes its own copy because it sorts. For 20, 3, 9 and 5 the middle values are 5 and 9, so the
// result is 7.
std::optional<double> AutoVerification::Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace Simulation
