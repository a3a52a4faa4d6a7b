// Level-by-level runs of the autoplayer against the bot, and their table.
#include "Simulation/AutoPlayer/AutoVerification.h"

#include "Scenes/GameScenes.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/ScenarioRunner.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <utility>

namespace Simulation {

AutoVerification::AutoVerification(std::shared_ptr<const Scenes::GameContent> content) : _content(std::move(content)) {}

std::vector<std::string> AutoVerification::LevelNames() const {
    std::vector<std::string> names{Scenes::GameScenes::TUTORIAL};
    for (const auto& level : _content->ScenesDataConfig->Scenes()) names.push_back(level.SceneName());
    return names;
}

AutoLevelResult AutoVerification::VerifyLevel(const std::string& level) const {
    AutoLevelResult result;
    result.Level = level;
    std::vector<double> winTimes;
    std::vector<double> unitsLeft;
    for (int run = 0; run < _runs; ++run) {
        Scenario scenario;
        scenario.Source = level;
        scenario.PlayedOn =
            SceneScenario{.SceneName = level, .Content = _content, .Player = ScenarioPlayer::AUTO, .StopWhenDecided = true};
        scenario.Seed = _firstSeed + static_cast<uint32_t>(run);
        scenario.Duration = _duration;
        ScenarioRunner runner(std::move(scenario));
        runner.SetLogEcho(false);
        const RunSummary summary = runner.Run();
        ++result.Runs;
        if (summary.Result() != "win") continue;
        ++result.Wins;
        winTimes.push_back(summary.Levels.front().Time);
        unitsLeft.push_back(summary.PlayerUnitsLeft());
    }
    result.MedianWinTime = Median(std::move(winTimes));
    result.MedianUnitsLeft = Median(std::move(unitsLeft));
    return result;
}

bool AutoVerification::IsLevel(const std::string& name) const {
    const auto names = LevelNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<AutoLevelResult> AutoVerification::Verify(const std::vector<std::string>& levels,
                                                      const std::function<void(const AutoLevelResult&)>& done) const {
    std::vector<AutoLevelResult> results;
    for (const std::string& level : levels) {
        results.push_back(VerifyLevel(level));
        if (done) done(results.back());
    }
    return results;
}

void AutoVerification::PrintTable(std::ostream& out, const std::vector<AutoLevelResult>& results) {
    const auto orDash = [](const std::optional<double>& value, const char* format) {
        return value ? fmt::format(fmt::runtime(format), *value) : std::string("-");
    };
    fmt::print(out, "| Level | Wins | Median time to win (s) | Median units left |\n");
    fmt::print(out, "|---|---|---|---|\n");
    for (const AutoLevelResult& result : results)
        fmt::print(out, "| {0} | {1}/{2} | {3} | {4} |\n", result.Level, result.Wins, result.Runs,
                   orDash(result.MedianWinTime, "{:.1f}"), orDash(result.MedianUnitsLeft, "{:.0f}"));
}

bool AutoVerification::EveryLevelWon(const std::vector<AutoLevelResult>& results) {
    return std::all_of(results.begin(), results.end(), [](const AutoLevelResult& result) { return result.Wins > 0; });
}

std::optional<double> AutoVerification::Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace Simulation
