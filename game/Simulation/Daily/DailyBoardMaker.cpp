// Growing, grading and keeping a day's board.
#include "Simulation/Daily/DailyBoardMaker.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Map/NodeTypeNames.h"
#include "Scenes/BoardGenerator.h"
#include "Scenes/GameContent.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace Simulation {
namespace {

using Scenes::BoardGenerator;

// Grows candidate boards from a seed, plays each with two profiles and returns the first whose
// results match the band asked for. The recipe table ties a band to its name, its growing plan and
// the bot's strength, and the lookups by band go through RecipeOf. Make drives the work: it
// derives a seed for each attempt, builds the scene row, has Grade play the board through
// AutoVerification and lets BandOf judge the two results. A recipe only steers a board towards its
// band; the played results decide whether it is kept. The par time is filled in last, since it
// comes from those results.
struct BandRecipe {
    BoardBand Band;
    std::string_view Name;
    BoardGenerator::Plan Plan;
    const char* BotStartLevel;
    double BotPower;
};

constexpr std::array<BandRecipe, 3> RECIPES{{
    {BoardBand::EASY,
     "easy",
     {.MinNodes = 18, .MaxNodes = 28, .MaxIslands = 1, .HalfWidth = 2, .MinNeutrals = 1, .MaxNeutrals = 3},
     "SIMPLE",
     1.0},
    {BoardBand::MEDIUM,
     "medium",
     {.MinNodes = 28, .MaxNodes = 42, .MaxIslands = 2, .HalfWidth = 3, .MinNeutrals = 2, .MaxNeutrals = 4},
     "SIMPLE",
     1.0},
    {BoardBand::HARD,
     "hard",
     {.MinNodes = 56, .MaxNodes = 80, .MaxIslands = 3, .HalfWidth = 4, .MinNeutrals = 5, .MaxNeutrals = 8},
     "STRONG",
     1.1},
}};

constexpr double PAR_TIME_SHARE = 1.5;  // of the strong player's median win, for three stars
constexpr double PAR_TIME_STEP = 10.0;

const BandRecipe& RecipeOf(BoardBand band) {
    for (const BandRecipe& recipe : RECIPES)
        if (recipe.Band == band) return recipe;
    // A band without a recipe falls back to the medium one, so callers always get a valid
    // reference into the static table.
    return RECIPES[1];
}

// The seed of the board grown at `attempt`: every try of every seed grows from a draw of its own.
uint32_t AttemptSeed(uint32_t seed, int attempt) {
    // Unsigned arithmetic wraps at 32 bits, which is well defined and gives the same value on
    // every platform. Seed 1 gives 2654476264 at attempt 1 and 2654516767 at attempt 2.
    return seed * 2654435761u + static_cast<uint32_t>(attempt) * 40503u;
}

// Builds the row in the shape of a level list entry. Only the bot's side, RED, varies with the
// band: hard gives it power 1.1 and start level STRONG, the other two 1.0 and SIMPLE. The ordered
// JSON type keeps the keys in the order written here.
nlohmann::ordered_json SceneRow(const std::string& sceneName, const std::string& layoutName, BoardBand band,
                                double parTime) {
    using Row = nlohmann::ordered_json;
    const Row powers =
        Row::array({Row{{"Type", "BLUE"}, {"Power", 1}}, Row{{"Type", "RED"}, {"Power", RecipeOf(band).BotPower}},
                    Row{{"Type", "NEUTRAL"}, {"Power", 1}}});
    const Row startLevels =
        Row::array({Row{{"Type", "NONE"}, {"StartLevel", "BASE"}}, Row{{"Type", "BLUE"}, {"StartLevel", "SIMPLE"}},
                    Row{{"Type", "RED"}, {"StartLevel", RecipeOf(band).BotStartLevel}},
                    Row{{"Type", "NEUTRAL"}, {"StartLevel", "SIMPLE"}}});
    return Row{{"SceneName", sceneName},
               {"Layout", layoutName},
               {"LevelSettings",
                {{"LevelNodeStatsSettings", {{"RacePowers", powers}, {"RaceStartLevels", startLevels}}},
                 {"PlayerRace", "BLUE"},
                 {"AIRace", "RED"},
                 {"ParTime", parTime}}}};
}

double ParTimeOf(const AutoLevelResult& strong) {
    const double won = strong.MedianWinTime.value_or(DailyBoardMaker::RUN_DURATION);
    // Rounds up to a full step: a median win of 130 s gives 195 s, which becomes a par time of 200
    // s.
    return std::ceil(won * PAR_TIME_SHARE / PAR_TIME_STEP) * PAR_TIME_STEP;
}

}  // namespace

DailyBoardMaker::DailyBoardMaker(std::filesystem::path assets, Services::Data::Profiles::PlayerProfiles profiles)
    : _assets(std::move(assets)), _profiles(std::move(profiles)) {}

std::optional<DailyBoardMaker::Board> DailyBoardMaker::Make(uint32_t seed, BoardBand band, const std::string& sceneName,
                                                            const std::string& layoutName,
                                                            const TriedListener& tried) const {
    // Loaded once for all attempts; Grade takes its configuration by value, so each attempt gets a
    // fresh copy.
    const auto config =
        Services::Data::ConfigLoader::LoadGameProcessConfig(Scenes::GameContent::ConfigDirectory(_assets));
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        Board board;
        board.Layout = BoardGenerator::Grow(AttemptSeed(seed, attempt), RecipeOf(band).Plan);
        // The run duration stands in as par time while the board is being graded, as the real one
        // needs the strong player's median win.
        board.SceneRow = SceneRow(sceneName, layoutName, band, RUN_DURATION);
        const std::vector<AutoLevelResult> results = Grade(board.Layout, board.SceneRow, config);
        const std::optional<BoardBand> got = BandOf(results[0], results[1], config.DecisionSettings.TimeLimit);
        // The listener is told before the band check, so it hears of rejected boards too. The two
        // result pointers refer to locals of this attempt and must not be kept after the call.
        if (tried) tried({attempt, static_cast<int>(board.Layout.Nodes.size()), got, &results[0], &results[1]});
        // A board without a band also differs from the one asked for, so boards the strong player
        // wins too rarely are dropped here as well.
        if (got != band) continue;
        board.Band = band;
        board.Attempt = attempt;
        board.Strong = results[0];
        board.Steady = results[1];
        board.SceneRow["LevelSettings"]["ParTime"] = ParTimeOf(board.Strong);
        return board;
    }
    return std::nullopt;
}

// The board as the only level of a level list beside the assets' own tutorial, played by the
// strong and the steady player on the same seeds.
std::vector<AutoLevelResult> DailyBoardMaker::Grade(const Scenes::LevelLayout& layout,
                                                    const nlohmann::ordered_json& row,
                                                    Services::Data::GameSettings::GameProcessConfig config) const {
    using Services::Data::Scene::ScenesDataConfigLoader;
    const auto own = ScenesDataConfigLoader::Load(_assets / ScenesDataConfigLoader::SCENES_FILE);
    const auto listed = ScenesDataConfigLoader::FromJson(nlohmann::json{{"Scenes", {row}}}, "the day's level list");
    // The start scene, tutorial and test settings come from the assets' own list; only the scenes
    // are replaced, by the single row of this board.
    Services::Data::Scene::ScenesDataConfig::Values values{own.IsLoadAppStartScene(), own.AppStartScene(),
                                                           own.IsLoadTutorScene(),    own.TutorialScene(),
                                                           listed.Scenes(),           own.TestLevelSettings()};
    // The key of the board's layout is taken from the row itself, so the scene's Layout entry
    // finds it.
    std::map<std::string, Scenes::LevelLayout> layouts{
        {Scenes::GameContent::TUTORIAL_LAYOUT,
         Scenes::LevelLayout::Load(Scenes::GameContent::TUTORIAL_LAYOUT, _assets / "levels")},
        {row["Layout"].get<std::string>(), layout}};
    auto content = Scenes::GameContent::Assemble(
        std::move(config), Services::Data::Scene::ScenesDataConfig(std::move(values)), std::move(layouts));
    AutoVerification verification(std::move(content));
    verification.SetRuns(RUNS);
    verification.SetDuration(RUN_DURATION);
    verification.SetThreads(_threads);
    verification.SetDifficulty(_difficulty);
    // The order of the profiles is a contract with Make, which reads result 0 as the strong player
    // and result 1 as the steady one.
    return verification.Grade({row["SceneName"].get<std::string>()},
                              {{"strong", _profiles.Strong}, {"steady", _profiles.Steady}});
}

// Checks run from strict to loose, so the order matters. With 5 runs the strong player needs at
// least 4 wins, or there is no band. For a limit of 300 s, a steady player winning all 5 runs with
// a median of 150 s makes the board easy, 4 wins with a median of 120 s make it medium, and a
// median of 299.5 s makes it hard.
std::optional<BoardBand> DailyBoardMaker::BandOf(const AutoLevelResult& strong, const AutoLevelResult& steady,
                                                 double timeLimit) {
    constexpr double AT_THE_LIMIT = 1.0;  // game seconds: a win this close to the limit is one by the count
    if (strong.Wins < std::ceil(WINNABLE * strong.Runs)) return std::nullopt;
    // Without a steady win the limit itself stands in for the median, which fails the medium test
    // and leads to hard.
    const double won = steady.MedianWinTime.value_or(timeLimit);
    if (steady.Wins == steady.Runs && won <= timeLimit / 2) return BoardBand::EASY;
    return won < timeLimit - AT_THE_LIMIT ? BoardBand::MEDIUM : BoardBand::HARD;
}

// Matches the whole name with its case, so "easy" is found and "Easy" is not.
std::optional<BoardBand> DailyBoardMaker::ParseBand(std::string_view name) {
    for (const BandRecipe& recipe : RECIPES)
        if (recipe.Name == name) return recipe.Band;
    return std::nullopt;
}

// The view points at a string literal in the static table, so it stays valid for the whole
// program.
std::string_view DailyBoardMaker::NameOf(BoardBand band) { return RecipeOf(band).Name; }

std::string DailyBoardMaker::LayoutText(const Scenes::LevelLayout& layout) {
    std::string text = "{\n  \"nodes\": [\n";
    for (size_t i = 0; i < layout.Nodes.size(); ++i) {
        const auto& node = layout.Nodes[i];
        // Doubled braces print as single ones. The comma is left off the last node, as JSON allows
        // no trailing comma; a layout without nodes gives an empty array.
        text +=
            fmt::format("    {{\"q\": {0}, \"r\": {1}, \"type\": \"{2}\", \"owner\": \"{3}\"}}{4}\n", node.Q, node.R,
                        Core::NameOf(node.Type), Core::NameOf(node.Owner), i + 1 < layout.Nodes.size() ? "," : "");
    }
    return text + "  ]\n}\n";
}

}  // namespace Simulation
