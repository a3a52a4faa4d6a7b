#pragma once
// Checks that the game's levels can be won: plays every level of the content (the tutorial
// first, then the level list in play order) with the autoplayer against the bot, once per seed,
// each run until the level is decided or its time is up, and sums up per level how often the
// player won, in how much game time and with how many units left on its nodes. The runs go
// through the scenario runner's scene runs, so a level plays exactly as `hexclash sim --scene
// NAME --player auto` plays it. The autoplayer plays with one profile (the strongest unless told
// otherwise); a grading plays every level with each of several profiles on the same seeds and
// counts per level and profile the runs won, lost and left undecided and when they were decided.
//
// Runs may play on several threads at once: each run has a World of its own and shares only the
// loaded content, which nothing changes, so a run plays the same on any thread and the table does
// not depend on how many there are. The runs of the later levels, the largest, start first, so
// the longest runs do not come last.
#include "Scenes/GameContent.h"
#include "Services/Data/GameSettings/Difficulty.h"
#include "Services/Data/Profiles/PlayerProfile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Simulation {

// One level played with one profile.
struct AutoLevelResult {
    std::string Level;
    std::string Profile;
    int Wins = 0;
    int Losses = 0;
    int Runs = 0;
    std::optional<double> MedianWinTime;      // game seconds, over the won runs
    std::optional<double> MedianUnitsLeft;    // on the player's nodes when won, over the won runs
    std::optional<double> MedianDecidedTime;  // game seconds, over the won and the lost runs

    int Undecided() const { return Runs - Wins - Losses; }
};

struct AutoNamedProfile {
    std::string Name;
    Services::Data::Profiles::PlayerProfile Profile;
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
    // Runs played at once; 1 (the default) plays them one after the other on the calling thread.
    void SetThreads(int threads) { _threads = std::max(1, threads); }
    // Whether the runs' log lines go to standard error (by default they go nowhere).
    void SetLogEcho(bool echo) { _logEcho = echo; }
    // The profile Verify plays with.
    void SetProfile(AutoNamedProfile profile) { _profile = std::move(profile); }
    // The difficulty every run is played at (EASY unless set).
    void SetDifficulty(Services::Data::GameSettings::Difficulty difficulty) { _difficulty = difficulty; }

    // The tutorial, then every listed level in play order.
    std::vector<std::string> LevelNames() const;
    bool IsLevel(const std::string& name) const;
    // What a run's end tells: the level's result so far, and how many of all runs are done.
    struct Progress {
        const AutoLevelResult* Finished = nullptr;  // the level whose last run this was, if it was
        int RunsDone = 0;
        int Runs = 0;
    };
    using ProgressListener = std::function<void(const Progress&)>;

    // The results of `levels` with the profile set, in the order given. `progress` hears of every
    // run as it ends, one call at a time, on the thread that played it. A run that throws stops
    // the others before their next run and its error reaches the caller.
    std::vector<AutoLevelResult> Verify(const std::vector<std::string>& levels,
                                        const ProgressListener& progress = {}) const;
    // The same for every level with each of `profiles`: level by level in the order given, and
    // within a level profile by profile. Every profile plays the same seeds.
    std::vector<AutoLevelResult> Grade(const std::vector<std::string>& levels,
                                       const std::vector<AutoNamedProfile>& profiles,
                                       const ProgressListener& progress = {}) const;

    // A Markdown table: level, wins/runs, median time to win, median units left.
    static void PrintTable(std::ostream& out, const std::vector<AutoLevelResult>& results);
    // A Markdown table of a grading: a row per level, a column per profile, each cell the runs
    // won / lost / undecided and the median time to decide.
    static void PrintGradeTable(std::ostream& out, const std::vector<AutoLevelResult>& results);
    static bool EveryLevelWon(const std::vector<AutoLevelResult>& results);
    // The middle value, or the mean of the two middle ones; none for no values.
    static std::optional<double> Median(std::vector<double> values);

private:
    struct RunOutcome {
        bool Decided = false;
        bool Won = false;
        double Time = 0.0;  // when it was decided
        double UnitsLeft = 0.0;
    };

    RunOutcome PlayRun(const std::string& level, const AutoNamedProfile& profile, int run) const;
    static AutoLevelResult Tally(const std::string& level, const std::string& profile, const RunOutcome* outcomes,
                                 int runs);

    std::shared_ptr<const Scenes::GameContent> _content;
    int _runs = DEFAULT_RUNS;
    uint32_t _firstSeed = 1;
    double _duration = DEFAULT_DURATION;
    int _threads = 1;
    bool _logEcho = false;
    AutoNamedProfile _profile{"strong", {}};
    Services::Data::GameSettings::Difficulty _difficulty = Services::Data::GameSettings::Difficulty::EASY;
};

}  // namespace Simulation
