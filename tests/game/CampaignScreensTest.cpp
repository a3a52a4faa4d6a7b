// The game around the map, played through touches: the pause menu and its clock, the level select
// with its open and locked levels, the level lost as soon as the player is out of the game, and
// the end-of-level summary against what the run did.
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "TinyGameContent.h"

#include "Scenes/LevelLayout.h"
#include "Services/Data/Player/LevelRecords.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Gameplay::Units::RaceType;
using Json = nlohmann::ordered_json;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;
using Testing::PlayedRun;

class CampaignScreensTest : public testing::Test {
protected:
    PlayedRun Play(const std::string& scenario, std::shared_ptr<const Scenes::GameContent> content = nullptr) {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario), "test", std::move(content)));
        runner.SetDataDirectory(_dataDirectory);
        return PlayedRun::Of(runner);
    }

    // Stores a won record for each of `scenes` before the run, as earlier sessions would have.
    void StoreWins(const std::vector<std::string>& scenes) {
        Engine::World world;
        world.GetLogger().SetEcho(false);
        std::filesystem::create_directories(_dataDirectory);
        world.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(_dataDirectory / Engine::DataDirectory::PREFS_FILE));
        for (const std::string& scene : scenes) Services::Data::Player::LevelRecords().RecordWin(scene, 10.0f, 3);
        Engine::Prefs::Save();
    }

    static std::vector<std::string> Scenes(const PlayedRun& run) {
        std::vector<std::string> names;
        for (const Json& name : run.Values("scene", "name")) names.push_back(name.get<std::string>());
        return names;
    }
    static std::vector<Json> BusLines(const PlayedRun& run, const std::string& type) {
        std::vector<Json> found;
        for (const Json& line : run.Lines("bus"))
            if (line["type"] == type) found.push_back(line);
        return found;
    }

    Testing::TempDirectory _temp{"hexclash-campaign"};
    std::filesystem::path _dataDirectory = _temp.Path() / "data";
};

// The pause button opens the menu and Resume closes it; between the two the game clock stands
// still while frames go on.
TEST_F(CampaignScreensTest, ThePauseMenuStopsTheGameClockUntilResumed) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "bot": false, "duration": 6, "actions": [
        {"t": 2, "press": "pause"}, {"t": 4, "press": "resume"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, true}));
    const std::vector<Json> pauses = BusLines(run, "ChangeGamePauseEvent");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0]["IsPaused"], true);
    EXPECT_EQ(pauses[1]["IsPaused"], false);
    EXPECT_EQ(pauses[0]["t"], pauses[1]["t"]) << "the game clock stops under the menu";
    EXPECT_GE(pauses[1]["frame"].get<int>() - pauses[0]["frame"].get<int>(), 100);
}

struct PauseButtonCase {
    const char* name;
    const char* press;
    std::vector<std::string> scenes;
};

class PauseMenuButtonTest : public CampaignScreensTest, public testing::WithParamInterface<PauseButtonCase> {};

// The ways out of the battle ask first; "confirm" answers the question where there is one.
TEST_P(PauseMenuButtonTest, EachButtonOfThePauseMenuDoesWhatItSays) {
    const PlayedRun run = Play(std::string(R"({"scene": "Level_01", "bot": false, "duration": 6, "actions": [
        {"t": 2, "press": "pause"}, {"t": 3, "press": ")") +
                               GetParam().press + R"("}, {"t": 3.5, "press": "confirm"}]})");
    const bool asks = GetParam().scenes.size() > 1;
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, true, asks}));
    EXPECT_EQ(Scenes(run), GetParam().scenes);
    if (GetParam().scenes.size() > 1) {
        EXPECT_EQ(BusLines(run, "ChangeGamePauseEvent").back()["IsPaused"], false) << "leaving resumes the clock";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PauseMenuButtonTest,
    testing::Values(PauseButtonCase{"RestartReloadsTheLevel", "restart", {"Level_01", "Level_01"}},
                    PauseButtonCase{"LevelsOpensTheLevelSelect", "levels", {"Level_01", "LevelSelect"}},
                    PauseButtonCase{"MainMenuOpensTheStartScene", "mainmenu", {"Level_01", "MainMenu"}},
                    PauseButtonCase{"ResumeStaysInTheLevel", "resume", {"Level_01"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignScreensTest, SettingsFromThePauseMenuAsksForTheSettingsPanel) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "bot": false, "duration": 4, "actions": [
        {"t": 2, "press": "pause"}, {"t": 3, "press": "settings"}]})");
    EXPECT_EQ(BusLines(run, "PressSettingsEvent").size(), 1u);
}

// On a fresh install only the first level is open: a tap on the third is refused and the run
// stays on the level select; the first opens.
TEST_F(CampaignScreensTest, TheLevelSelectOpensAnOpenLevelAndRefusesALockedOne) {
    const PlayedRun run = Play(R"({"scene": "MainMenu", "duration": 8, "actions": [
        {"t": 1, "press": "levels"}, {"t": 3, "press": "level:3"}, {"t": 4, "press": "level:1"}]})",
                               Testing::TinyGameContent({"Tiny_1", "Tiny_2", "Tiny_3"}, RaceType::BLUE));
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"MainMenu", "LevelSelect", "Tiny_1"}));
}

TEST_F(CampaignScreensTest, WonLevelsOpenTheOneAfterThem) {
    StoreWins({"Tiny_1"});
    const PlayedRun run = Play(R"({"scene": "LevelSelect", "duration": 4, "actions": [{"t": 1, "press": "level:2"}]})",
                               Testing::TinyGameContent({"Tiny_1", "Tiny_2", "Tiny_3"}, RaceType::BLUE));
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"LevelSelect", "Tiny_2"}));
}

// The tiny duel with a neutral node far off that no one can reach: under the rule that a single
// race must be left, the bot could never finish this level.
std::shared_ptr<const Scenes::GameContent> DuelWithAnUnreachableNeutral() {
    auto content = std::make_shared<Scenes::GameContent>(*Testing::TinyGameContent({"Tiny_1"}, RaceType::RED));
    const Scenes::LevelLayout layout = Scenes::LevelLayout::FromJson(nlohmann::json::parse(R"({"nodes": [
        {"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}, {"q": 0, "r": 5, "owner": "NEUTRAL"}]})"),
                                                                     "far");
    content->Layouts.erase("Tiny_1");
    content->Layouts.emplace("Tiny_1", layout);
    return content;
}

// The player's only node falls to the bot while the player's last units are still in the air:
// the level is lost at the frame the last of them is gone, not earlier and not later.
TEST_F(CampaignScreensTest, APlayerWithoutNodesOrUnitsInTheAirLosesAtOnce) {
    const PlayedRun run = Play(R"({"scene": "Tiny_1", "stop_when_decided": true, "duration": 120, "actions": [
        {"t": 1.2, "drag": [0, 1]}]})",
                               DuelWithAnUnreachableNeutral());
    EXPECT_EQ(run.summary.Result(), "lose");
    const Json* winner = run.First("winner");
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ((*winner)["race"], "RED");
    int lastGone = -1;
    for (const Json& stats : run.Lines("stats"))
        if (stats["node"] == 0 && stats["owner"] == "RED" && lastGone < 0) lastGone = stats["frame"];
    for (const Json& land : run.Lines("land"))
        if (land["race"] == "BLUE") lastGone = std::max(lastGone, land["frame"].get<int>());
    EXPECT_EQ((*winner)["frame"], lastGone);
}

// A won tiny level: the summary's units sent are the units that flew (every send goes one hop
// there), its one node taken is the bot's, and its time runs to the win.
TEST_F(CampaignScreensTest, TheSummaryTellsWhatTheRunDid) {
    const PlayedRun run = Play(R"({"scene": "Tiny_1", "bot": false, "stop_when_decided": true, "duration": 30,
        "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})",
                               Testing::TinyGameContent({"Tiny_1", "Tiny_2"}, RaceType::BLUE));
    const std::vector<Json> summaries = BusLines(run, "LevelSummaryEvent");
    ASSERT_EQ(summaries.size(), 1u);
    const Json& summary = summaries[0];
    EXPECT_EQ(summary["IsWin"], true);
    EXPECT_EQ(summary["Title"], "Level 1");
    EXPECT_EQ(summary["UnitsSent"].get<size_t>(), run.Values("launch", "race", "race", "BLUE").size());
    EXPECT_EQ(summary["NodesTaken"], 1);
    EXPECT_GE(summary["Stars"].get<int>(), 1);
    const double start = BusLines(run, "StartGameEvent").front()["t"];
    EXPECT_NEAR(summary["Duration"].get<double>(), run.First("winner")->at("t").get<double>() - start, 1e-3);
    EXPECT_GE(summary["Samples"].get<int>(), 2);
}

}  // namespace
