#pragma once
// Checks that the game's levels can be won: plays every level of the content (the tutorial
// first, then the level list in play order) with the autoplayer against the bot, once per seed,
// each run until the level is decided or its time is up, and sums up per level how often the
// player won, in how much game time and with how many units left on its nodes. The runs go
// through the scenario runner's scene runs, so a level plays exactly as `hexclash sim --scene
// NAME --player auto` plays it.
#include "Scenes/GameContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Simulation {

struct AutoLevelResult {
    std::string Level;
    int Wins = 0;
    int Runs = 0;
    std::optional<double> MedianWinTime;    // game seconds, over the won runs
    std::optional<double> MedianUnitsLeft;  // on the player's nodes when won, over the won runs
};

class AutoVerification {
public:
    static constexpr int DEFAULT_RUNS = 5;
    static constexpr double DEFAULT_DURATION = 900.0;  // game seconds before a run counts as not won

    explicit AutoVerification(std::shared_ptr<const Scenes::GameContent> content);

    void SetRuns(int runs) { _runs = runs; }
    // Runs use the seeds firstSeed, firstSeed + 1, ...
    void SetFirstSeed(uint32_t firstSeed) { _firstSeed = firstSeed; }
    void SetDuration(double seconds) { _duration = seconds; }

    // The tutorial, then every listed level in play order.
    std::vector<std::string> LevelNames() const;
    bool IsLevel(const std::string& name) const;
    AutoLevelResult VerifyLevel(const std::string& level) const;
    // The levels in the order given; `done` hears of each level as soon as it is verified.
    std::vector<AutoLevelResult> Verify(const std::vector<std::string>& levels,
                                        const std::function<void(const AutoLevelResult&)>& done = {}) const;

    // A Markdown table: level, wins/runs, median time to win, median units left.
    static void PrintTable(std::ostream& out, const std::vector<AutoLevelResult>& results);
    static bool EveryLevelWon(const std::vector<AutoLevelResult>& results);
    // The middle value, or the mean of the two middle ones; none for no values.
    static std::optional<double> Median(std::vector<double> values);

private:
    std::shared_ptr<const Scenes::GameContent> _content;
    int _runs = DEFAULT_RUNS;
    uint32_t _firstSeed = 1;
    double _duration = DEFAULT_DURATION;
};

} // namespace Simulation
