#pragma once
// Makes the board of a day: grows boards from the day's seed (Scenes::BoardGenerator) and plays
// each with the autoplayer's strong and steady profiles against the bot, keeping the first that
// the strong player wins at least WINNABLE of the time and whose results put it in the difficulty
// band asked for. Each band grows boards of its own size and sets the bot's start level, so most
// boards land in their band at the first or second try. Everything is decided by the seed: the
// boards grown, the runs' seeds (1 to RUNS) and so the board kept, whatever number of threads
// plays the runs.
//
// The bands, from the steady player's results, against the level's time limit (at which the side
// with more units wins):
//   easy    it wins every run, in half the time limit or less (median)
//   medium  it takes the board before the time limit (the median of its wins)
//   hard    it wins none, or mostly only by the count at the time limit
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/Difficulty.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/Profiles/PlayerProfiles.h"
#include "Simulation/AutoPlayer/AutoVerification.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Simulation {

enum class BoardBand { EASY, MEDIUM, HARD };

class DailyBoardMaker {
public:
    static constexpr int RUNS = 5;              // per profile, seeds 1 to RUNS
    static constexpr int MAX_ATTEMPTS = 12;     // boards grown from one seed before giving up
    static constexpr double WINNABLE = 0.8;     // share of the strong player's runs won
    static constexpr double RUN_DURATION = 900.0;  // game seconds before a run counts as undecided

    struct Board {
        Scenes::LevelLayout Layout;
        nlohmann::ordered_json SceneRow;  // the level list's entry that plays it
        BoardBand Band = BoardBand::MEDIUM;
        int Attempt = 0;                  // the board grown at this try, from 1
        AutoLevelResult Strong;
        AutoLevelResult Steady;
    };
    // What became of one board grown: its results and the band they put it in (none: the
    // strong player did not win it often enough).
    struct Tried {
        int Attempt = 0;
        int Nodes = 0;
        std::optional<BoardBand> Band;
        const AutoLevelResult* Strong = nullptr;
        const AutoLevelResult* Steady = nullptr;
    };
    using TriedListener = std::function<void(const Tried&)>;

    // Plays with the configuration, the tutorial and the player profiles of `assets`.
    DailyBoardMaker(std::filesystem::path assets, Services::Data::Profiles::PlayerProfiles profiles);

    void SetThreads(int threads) { _threads = threads; }
    void SetDifficulty(Services::Data::GameSettings::Difficulty difficulty) { _difficulty = difficulty; }

    // The board of `seed` in `band`, listed as scene `sceneName` with layout `layoutName`; none
    // when MAX_ATTEMPTS boards grown from the seed all fell outside it. `tried` hears of every
    // board played.
    std::optional<Board> Make(uint32_t seed, BoardBand band, const std::string& sceneName,
                              const std::string& layoutName, const TriedListener& tried = {}) const;

    static std::optional<BoardBand> BandOf(const AutoLevelResult& strong, const AutoLevelResult& steady,
                                           double timeLimit);
    static std::optional<BoardBand> ParseBand(std::string_view name);
    static std::string_view NameOf(BoardBand band);
    // A layout file as the game's own are written: one node to a line.
    static std::string LayoutText(const Scenes::LevelLayout& layout);

private:
    std::vector<AutoLevelResult> Grade(const Scenes::LevelLayout& layout, const nlohmann::ordered_json& row,
                                       Services::Data::GameSettings::GameProcessConfig config) const;

    std::filesystem::path _assets;
    Services::Data::Profiles::PlayerProfiles _profiles;
    int _threads = 1;
    Services::Data::GameSettings::Difficulty _difficulty = Services::Data::GameSettings::Difficulty::EASY;
};

}  // namespace Simulation
