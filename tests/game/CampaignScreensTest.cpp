// The game around the map, played through touches: the pause menu and its clock, the level select
// with its open and locked levels and its unlock, where Play and Continue go as the campaign
// moves on or a level is replayed, stores that earlier sessions (or damage) left behind, the
// level lost as soon as the player is out of the game, and the end-of-level summary against what
// the run did.
#include "PlayedRun.h"
#include "ProgramRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "TinyGameContent.h"

#include "Gameplay/UI/Screen/LevelSummaryView.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/Player/LevelRecords.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Json = nlohmann::ordered_json;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;
using Testing::PlayedRun;

using Services::Data::Player::LevelRecord;
using Key = ConstPrm::PrefsKey;

std::shared_ptr<const Scenes::GameContent> FourTinyLevels() {
    return Testing::TinyGameContent({"Tiny_1", "Tiny_2", "Tiny_3", "Tiny_4"}, RaceType::BLUE);
}

// Three drags that take the bot's only node of a tiny level.
constexpr const char* WIN_TINY = R"({"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]})";

const LevelRecord WON{true, 10.0f, 3, false};
const LevelRecord BOUGHT{false, 0.0f, 0, true};
const LevelRecord BOUGHT_AND_WON{true, 10.0f, 2, true};

class CampaignScreensTest : public testing::Test {
protected:
    PlayedRun Play(const std::string& scenario, std::shared_ptr<const Scenes::GameContent> content = nullptr) {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario), "test", std::move(content)));
        runner.SetDataDirectory(_dataDirectory);
        runner.SetLastFrameView([this](Engine::World& world) {
            _shown = ShownTexts(world);
            _ghostMarks = ActiveGhostMarks(world);
        });
        return PlayedRun::Of(runner);
    }

    // Works on the data directory's store outside any run, as earlier sessions would have.
    void WithStore(const std::function<void()>& work) {
        Engine::World world;
        world.GetLogger().SetEcho(false);
        std::filesystem::create_directories(_dataDirectory);
        world.SetPrefs(std::make_unique<Engine::SqlitePrefsStore>(_dataDirectory / Engine::DataDirectory::PREFS_FILE));
        work();
        Engine::Prefs::Save();
    }
    void StoreWins(const std::vector<std::string>& scenes) {
        WithStore([&] {
            for (const std::string& scene : scenes) Services::Data::Player::LevelRecords().RecordWin(scene, 10.0f, 3);
        });
    }
    void StoreRecords(const std::map<std::string, LevelRecord>& records) {
        WithStore([&] {
            for (const auto& [scene, record] : records)
                Engine::Prefs::SetString(std::string("LevelRecord.") + scene,
                                         nlohmann::json{{"won", record.Won},
                                                        {"best_time", record.BestTime},
                                                        {"stars", record.Stars},
                                                        {"unlocked", record.Unlocked}}
                                             .dump());
        });
    }
    void StoreInt(const char* key, int value) {
        WithStore([&] { Engine::Prefs::SetInt(key, value); });
    }
    void StoreString(const std::string& key, const std::string& value) {
        WithStore([&] { Engine::Prefs::SetString(key, value); });
    }
    int StoredInt(const char* key) {
        int value = -1;
        WithStore([&] { value = Engine::Prefs::GetInt(key, -1); });
        return value;
    }
    std::string Log() const { return Testing::ReadFile(_dataDirectory / Engine::DataDirectory::LOG_FILE); }

    // What the texts of the active scene read at the end of the run, by "parent/object" name.
    static std::map<std::string, std::string> ShownTexts(Engine::World& world) {
        std::map<std::string, std::string> shown;
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (const Engine::Text* text : root->GetComponentsInChildren<Engine::Text>()) {
                const Engine::GameObject& object = text->GetGameObject();
                const std::string parent = object.Parent() ? object.Parent()->Name() : "";
                shown.emplace(parent + "/" + object.Name(), text->GetText());
            }
        return shown;
    }
    // The marks of the best win's curve shown on the end screen's chart.
    static int ActiveGhostMarks(Engine::World& world) {
        int marks = 0;
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (const Engine::Image* image : root->GetComponentsInChildren<Engine::Image>())
                if (image->GetGameObject().Name() == "Ghost" && image->GetGameObject().ActiveInHierarchy()) ++marks;
        return marks;
    }
    std::string Shown(const std::string& path) const {
        const auto found = _shown.find(path);
        return found == _shown.end() ? "(not shown)" : found->second;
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
    std::map<std::string, std::string> _shown;
    int _ghostMarks = 0;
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

// --- which levels are open, and what the level select shows of them ---

struct OpenLevelCase {
    const char* name;
    std::map<std::string, LevelRecord> records;
    const char* press;         // a level the rule opens
    std::string pressedShows;  // its cell's detail before the tap
};

class CampaignOpenLevelTest : public CampaignScreensTest, public testing::WithParamInterface<OpenLevelCase> {};

// A level the one rule calls open opens at the first tap and takes no coins.
TEST_P(CampaignOpenLevelTest, AnOpenLevelOpensAtOnceAndCostsNothing) {
    const OpenLevelCase& c = GetParam();
    StoreRecords(c.records);
    StoreInt(Key::PLAYER_BANK, 500);
    const PlayedRun before = Play(R"({"scene": "LevelSelect", "duration": 0.5})", FourTinyLevels());
    const std::string level = std::string(c.press).substr(std::string("level:").size());
    EXPECT_EQ(Shown("Level " + level + "/Detail"), c.pressedShows);

    const PlayedRun run = Play(
        std::string(R"({"scene": "LevelSelect", "duration": 3, "actions": [{"t": 1, "press": ")") + c.press + R"("}]})",
        FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"LevelSelect", "Tiny_" + level}));
    EXPECT_EQ(StoredInt(Key::PLAYER_BANK), 500);
}

INSTANTIATE_TEST_SUITE_P(Rule, CampaignOpenLevelTest,
                         testing::Values(OpenLevelCase{"TheLevelAfterABoughtAndWonOne",
                                                       {{"Tiny_1", WON}, {"Tiny_3", BOUGHT_AND_WON}},
                                                       "level:4",
                                                       "OPEN"},
                                         OpenLevelCase{"AWonLevelAfterAnUnbeatenOneShowsItsStarsAndBestTime",
                                                       {{"Tiny_1", WON}, {"Tiny_3", BOUGHT_AND_WON}, {"Tiny_4", WON}},
                                                       "level:4",
                                                       "\u2605\u2605\u2605  0:10"},
                                         OpenLevelCase{
                                             "ABoughtLevel", {{"Tiny_1", WON}, {"Tiny_3", BOUGHT}}, "level:3", "OPEN"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignScreensTest, ABadFieldOfARecordCostsThatFieldAloneAndIsLogged) {
    StoreString("LevelRecord.Tiny_1", R"({"won": true, "best_time": 12.5, "stars": 1e20, "unlocked": false})");
    const PlayedRun run =
        Play(R"({"scene": "LevelSelect", "duration": 3, "actions": [{"t": 1, "press": "level:2"}]})", FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"LevelSelect", "Tiny_2"})) << "level 1 still counts as won";
    EXPECT_NE(Log().find("LevelRecord.Tiny_1 holds"), std::string::npos) << Log();
    EXPECT_NE(Log().find(R"(its "stars" is not a whole number from 0 to 3, so it reads as 0)"), std::string::npos);
}

TEST_F(CampaignScreensTest, ANegativeBankIsNoBalanceToShowOrSpend) {
    StoreWins({"Tiny_1"});
    StoreInt(Key::PLAYER_BANK, -1000);
    Play(R"({"scene": "LevelSelect", "duration": 4, "actions": [
        {"t": 1, "press": "level:3"}, {"t": 2, "press": "level:3"}]})",
         FourTinyLevels());
    EXPECT_EQ(Shown("[LevelSelect]/Coins"), "COINS  0  ·  NORMAL");
    EXPECT_EQ(Shown("[LevelSelect]/Status"), "Unlocking level 3 takes 100 coins: you have 0");
    EXPECT_NE(Log().find("holds -1000 coins, which is no balance"), std::string::npos) << Log();
}

// The first tap on the level coins can open asks; only a second tap on it pays, and a tap on
// another level takes the question back.
TEST_F(CampaignScreensTest, CoinsAreSpentOnlyOnTheSecondTapOfTheLevelAsked) {
    StoreWins({"Tiny_1"});
    StoreInt(Key::PLAYER_BANK, 150);
    Play(R"({"scene": "LevelSelect", "duration": 2, "actions": [{"t": 1, "press": "level:3"}]})", FourTinyLevels());
    EXPECT_EQ(StoredInt(Key::PLAYER_BANK), 150) << "one tap pays nothing";
    EXPECT_EQ(Shown("[LevelSelect]/Status"), "Unlock level 3 for 100 of your 150 coins? Tap it again to pay");
    EXPECT_EQ(Shown("Level 3/Detail"), "UNLOCK?");

    Play(R"({"scene": "LevelSelect", "duration": 3, "actions": [
        {"t": 1, "press": "level:3"}, {"t": 1.5, "press": "level:4"}, {"t": 2, "press": "level:3"}]})",
         FourTinyLevels());
    EXPECT_EQ(StoredInt(Key::PLAYER_BANK), 150) << "the tap on level 4 took the question back";

    const PlayedRun run = Play(R"({"scene": "LevelSelect", "duration": 5, "actions": [
        {"t": 1, "press": "level:3"}, {"t": 2, "press": "level:3"}, {"t": 3, "press": "level:3"}]})",
                               FourTinyLevels());
    EXPECT_EQ(StoredInt(Key::PLAYER_BANK), 50);
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"LevelSelect", "Tiny_3"}));
}

TEST_F(CampaignScreensTest, ALockedLevelBehindALockedOneNamesTheLevelToOpenFirst) {
    StoreWins({"Tiny_1"});
    Play(R"({"scene": "LevelSelect", "duration": 2, "actions": [{"t": 1, "press": "level:4"}]})", FourTinyLevels());
    EXPECT_EQ(Shown("[LevelSelect]/Status"), "Level 3 opens first: win level 2 or unlock level 3");
}

// --- where Play and Continue go ---

struct ReplayCase {
    const char* name;
    std::map<std::string, LevelRecord> records;
    int savedPlace;
    const char* playOpens;
};

class CampaignReplayTest : public CampaignScreensTest, public testing::WithParamInterface<ReplayCase> {};

// Levels -> 1 -> (pause) Main menu, confirmed -> Play: a replay of the first level leaves the place where it was.
TEST_P(CampaignReplayTest, AReplayOfAnEarlierLevelLeavesThePlaceWhereItWas) {
    const ReplayCase& c = GetParam();
    StoreRecords(c.records);
    StoreInt(Key::NEXT_LEVEL_SCENE_NAME, c.savedPlace);
    StoreInt(Key::SHOW_GAME_TUTORIAL, 1);
    const PlayedRun run = Play(R"({"scene": "MainMenu", "bot": false, "duration": 14, "actions": [
        {"t": 1, "press": "levels"}, {"t": 3, "press": "level:1"}, {"t": 6, "press": "pause"},
        {"t": 7, "press": "mainmenu"}, {"t": 7.5, "press": "confirm"}, {"t": 10, "press": "play"}]})",
                               FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"MainMenu", "LevelSelect", "Tiny_1", "MainMenu", c.playOpens}));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, CampaignReplayTest,
    testing::Values(ReplayCase{"ThreeLevelsWon", {{"Tiny_1", WON}, {"Tiny_2", WON}, {"Tiny_3", WON}}, 3, "Tiny_4"},
                    // Kept before level records existed: the place implies the wins before it.
                    ReplayCase{"AStoreWithAPlaceAndNoRecords", {}, 2, "Tiny_3"},
                    // A place outside the list continues at the first level not yet won.
                    ReplayCase{"APlaceOutsideTheList", {{"Tiny_1", WON}, {"Tiny_2", WON}}, 99, "Tiny_3"},
                    ReplayCase{"ANegativePlace", {{"Tiny_1", WON}}, -4, "Tiny_2"},
                    // Saved by an older game that let any level started move the place.
                    ReplayCase{"APlaceOnALockedLevel", {{"Tiny_1", WON}}, 3, "Tiny_2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignScreensTest, AStoreWithAPlaceAndNoRecordsShowsTheLevelsBeforeItAsWon) {
    StoreInt(Key::NEXT_LEVEL_SCENE_NAME, 2);
    Play(R"({"scene": "LevelSelect", "duration": 0.5})", FourTinyLevels());
    EXPECT_EQ(Shown("Level 2/Detail"), "\u2605\u2606\u2606") << "won, with the least stars a win earns";
    EXPECT_EQ(Shown("Level 3/Detail"), "PLAY");
    const PlayedRun run =
        Play(R"({"scene": "LevelSelect", "duration": 3, "actions": [{"t": 1, "press": "level:2"}]})", FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"LevelSelect", "Tiny_2"}));
}

// A won replay: Continue goes on to the level after it, the place stays the furthest level reached.
TEST_F(CampaignScreensTest, AWonReplayContinuesAfterItAndKeepsThePlace) {
    StoreWins({"Tiny_1", "Tiny_2", "Tiny_3"});
    StoreInt(Key::NEXT_LEVEL_SCENE_NAME, 3);
    const PlayedRun run = Play(std::string(R"({"scene": "Tiny_1", "bot": false, "duration": 20, "actions": [)") +
                                   WIN_TINY + R"(, {"t": 16, "press": "continue"}]})",
                               FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"Tiny_1", "Tiny_2"}));
    EXPECT_EQ(StoredInt(Key::NEXT_LEVEL_SCENE_NAME), 3);
}

// A win at the place moves it on: Continue, Play and the level select agree on the next level,
// even when the won level was bought past an unbeaten one.
TEST_F(CampaignScreensTest, AWonBoughtLevelLeadsContinueAndTheLevelSelectToTheSameLevel) {
    StoreRecords({{"Tiny_1", WON}, {"Tiny_3", BOUGHT}});
    StoreInt(Key::NEXT_LEVEL_SCENE_NAME, 1);
    StoreInt(Key::PLAYER_BANK, 500);
    const PlayedRun run = Play(std::string(R"({"scene": "Tiny_3", "bot": false, "duration": 30, "actions": [)") +
                                   WIN_TINY + R"(, {"t": 16, "press": "continue"}, {"t": 20, "press": "pause"},
        {"t": 21, "press": "levels"}, {"t": 21.5, "press": "confirm"}, {"t": 25, "press": "level:4"}]})",
                               FourTinyLevels());
    EXPECT_EQ(Scenes(run), (std::vector<std::string>{"Tiny_3", "Tiny_4", "LevelSelect", "Tiny_4"}));
    EXPECT_EQ(StoredInt(Key::NEXT_LEVEL_SCENE_NAME), 3);
    EXPECT_EQ(StoredInt(Key::PLAYER_BANK), 550) << "the win's reward, and no coins for an open level";
}

// A node lost and taken again counts each time it falls, so the figure is called what it counts.
TEST_F(CampaignScreensTest, TheSummaryCallsItsCountOfNodesFallenToThePlayerCaptures) {
    Play(std::string(R"({"scene": "Tiny_1", "bot": false, "duration": 14, "actions": [)") + WIN_TINY + "]}",
         FourTinyLevels());
    std::vector<std::string> captions;
    for (const auto& [path, text] : _shown)
        if (text == "CAPTURES" || text == "NODES TAKEN") captions.push_back(text);
    EXPECT_EQ(captions, std::vector<std::string>{"CAPTURES"});
}

TEST_F(CampaignScreensTest, TheTutorialLoadsWithoutAWarningAboutTheLevelList) {
    Play(R"({"scene": "Tutorial", "duration": 2})", FourTinyLevels());
    EXPECT_EQ(Log().find("NOT SAVE SCENE"), std::string::npos) << Log();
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

// The chart of the end screen carries the ghost of the level's best win from the second run on;
// a slower win leaves the best curve as it was, a faster one replaces it.
TEST_F(CampaignScreensTest, TheEndScreenDrawsTheBestWinAsAGhostAndKeepsTheFastest) {
    const std::string fast =
        std::string(R"({"scene": "Tiny_1", "bot": false, "duration": 14, "actions": [)") + WIN_TINY + "]}";
    const std::string slow = R"({"scene": "Tiny_1", "bot": false, "duration": 18, "actions": [
        {"t": 3, "drag": [0, 1]}, {"t": 7, "drag": [0, 1]}, {"t": 11, "drag": [0, 1]}]})";
    const auto best = [this] {
        LevelRecord record;
        WithStore([&] { record = Services::Data::Player::LevelRecords().Get("Tiny_1"); });
        return record;
    };

    Play(slow, FourTinyLevels());
    EXPECT_EQ(_ghostMarks, 0) << "no best win before the first";
    const LevelRecord first = best();
    ASSERT_FALSE(first.BestCurve.empty());
    EXPECT_EQ(first.BestCurve.back(), 100) << "the win ends with the player alone on the map";

    Play(fast, FourTinyLevels());
    EXPECT_GT(_ghostMarks, 0) << "the first win is the ghost of the second";
    EXPECT_EQ(Shown("LevelSummary/Ghost caption"),
              "WHITE MARKS: YOUR BEST BEFORE THIS RUN, " +
                  Gameplay::UI::Screen::LevelSummaryView::FormatTime(first.BestTime));
    const LevelRecord faster = best();
    EXPECT_LT(faster.BestTime, first.BestTime);
    EXPECT_LT(faster.BestCurve.size(), first.BestCurve.size()) << "the faster win's curve replaced the slower one's";

    Play(slow, FourTinyLevels());
    EXPECT_EQ(best().BestCurve, faster.BestCurve) << "a slower win keeps the best curve";
}

}  // namespace
