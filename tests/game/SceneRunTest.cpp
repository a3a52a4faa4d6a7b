// Whole-game runs through touches only: the scenario runner opens the game's own scenes, plays
// drags, taps and button presses as a finger would, and traces what the player would see and feel;
// runs on two threads at once trace what they trace one after the other.
#include "PlayedRun.h"

#include "ClassicAssets.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "TinyGameContent.h"

#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Core::RaceType;
using Json = nlohmann::ordered_json;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;
using Testing::PlayedRun;

class SceneRunTest : public ::testing::Test {
protected:
    // Plays `scenario` on the classic boards, or on `content`; with the data directory when asked.
    PlayedRun Play(const std::string& scenario, std::shared_ptr<const Scenes::GameContent> content = nullptr,
                   bool keepPreferences = false) {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario), "test", std::move(content),
                                                       Testing::ClassicAssets()));
        if (keepPreferences) runner.SetDataDirectory(_dataDirectory);
        return PlayedRun::Of(runner);
    }

    std::optional<int> SavedInt(const std::string& key) {
        Engine::World world;
        Engine::SqlitePrefsStore store(_dataDirectory / Engine::DataDirectory::PREFS_FILE);
        return store.GetInt(key);
    }

    Testing::TempDirectory _temp{"hexclash-scene-run"};
    std::filesystem::path _dataDirectory = _temp.Path() / "data";
};

std::vector<std::string> Strings(const std::vector<Json>& values) {
    std::vector<std::string> strings;
    for (const Json& value : values) strings.push_back(value.get<std::string>());
    return strings;
}

int CountMap(const PlayedRun& run, const std::string& type) {
    return static_cast<int>(run.Values("map", "type", "type", type).size());
}

// The shipped tutorial: BLUE's node 0 next to the free node 1, which neighbours node 4.
TEST_F(SceneRunTest, TheTutorialAdvancesThroughItsLessonsOnThePlayersOwnGestures) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 17, "actions": [
        {"t": 1, "drag": [0, 1]}, {"t": 10, "tap": 0}, {"t": 10.1, "tap": 0}, {"t": 15, "drag": [0, 1, 4]}]})");
    EXPECT_EQ(Strings(run.Values("bus", "TutorType", "type", "ChangeTutorialStageEvent")),
              (std::vector<std::string>{"DRAG", "UPGRADE", "GROUP_ATTACK", "NONE"}));
    EXPECT_EQ(Strings(run.Values("screen", "name", "shown", true)).front(), "InGameScreen");
    EXPECT_FALSE(run.Lines("vibrate").empty()) << "selecting a node gives a pulse";
}

// Node 0 holds 9 units at 8 s, one short of an upgrade, and 12 at 10 s: the first double tap is
// refused and the upgrade lesson waits on until the second really upgrades the node.
TEST_F(SceneRunTest, TheUpgradeLessonWaitsForAnUpgradeThatStarts) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 11, "actions": [
        {"t": 1, "drag": [0, 1]}, {"t": 8, "tap": 0}, {"t": 8.1, "tap": 0}, {"t": 10, "tap": 0}, {"t": 10.1, "tap": 0}]})");
    EXPECT_EQ(CountMap(run, "UpgradeUnitEvent"), 2) << "both double taps asked the map";
    std::vector<std::pair<double, std::string>> stages;
    for (const Json& line : run.Lines("bus"))
        if (line["type"] == "ChangeTutorialStageEvent") stages.emplace_back(line["t"], line["TutorType"]);
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[2].second, "GROUP_ATTACK");
    EXPECT_GE(stages[2].first, 10.0) << "not on the refused double tap";
}

struct DoubleTapCase {
    const char* name;
    double gap;  // seconds between the two taps
    int upgrades;
};

class SceneRunDoubleTapTest : public SceneRunTest, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(SceneRunDoubleTapTest, TwoTapsUpgradeOnlyWhenTheyComeQuicklyEnough) {
    const double second = 8.0 + GetParam().gap;
    const PlayedRun run = Play(R"({"scene": "Level_01", "bot": false, "duration": 10, "actions": [
        {"t": 8, "tap": 0}, {"t": )" +
                               std::to_string(second) + R"(, "tap": 0}]})");
    EXPECT_EQ(CountMap(run, "UpgradeUnitEvent"), GetParam().upgrades);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SceneRunDoubleTapTest,
                         ::testing::Values(DoubleTapCase{"Quick", 0.1, 1}, DoubleTapCase{"TooSlow", 0.4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame of the first launch from each of `nodes` at or after `from` seconds; -1 for none.
std::vector<int> FirstLaunchFrames(const PlayedRun& run, double from, int nodes) {
    std::vector<int> frames(static_cast<size_t>(nodes), -1);
    for (const Json& launch : run.Lines("launch")) {
        const int node = launch["node"];
        if (launch["t"] >= from && node < nodes && frames[static_cast<size_t>(node)] < 0)
            frames[static_cast<size_t>(node)] = launch["frame"];
    }
    return frames;
}

// Node 1 is taken first, so the first drag ends hovering it; the group drag then moves first onto
// node 1, which joins the group all the same (a new press remembers no earlier hover), with its
// own pulse, and the two sources launch a frame apart.
TEST_F(SceneRunTest, AGroupSendGathersTheNodeTheLastDragEndedOnAndLaunchesOneSourcePerFrame) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 11, "actions": [
        {"t": 1, "drag": [0, 1]}, {"t": 10, "drag": [0, 1, 3]}]})");
    const std::vector<int> firstLaunchFrame = FirstLaunchFrames(run, 10.0, 2);
    ASSERT_GE(firstLaunchFrame[0], 0);
    EXPECT_EQ(firstLaunchFrame[1], firstLaunchFrame[0] + 1);
    const auto pulses = run.Values("vibrate", "t");
    EXPECT_EQ(std::count_if(pulses.begin(), pulses.end(), [](const Json& t) { return t >= 10.0; }), 2)
        << "the press on node 0 and node 1 joining";
}

// A touch the window cancels mid-drag ends the gesture without a send; the next drag starts from
// nothing, so only its own sources send (before, the cancelled selection of node 0 sent too).
TEST_F(SceneRunTest, ACancelledDragSendsNothingAndLeavesNoSelectionForTheNextDrag) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 13, "actions": [
        {"t": 1, "drag": [0, 1]}, {"t": 10, "drag": [0, 1], "cancelled": true}, {"t": 12, "drag": [1, 4]}]})");
    const auto launchTimes = run.Values("launch", "t", "node", 0);
    EXPECT_TRUE(std::none_of(launchTimes.begin(), launchTimes.end(), [](const Json& t) { return t >= 10.0; }))
        << "node 0 was only in the cancelled gesture";
    EXPECT_GE(FirstLaunchFrames(run, 12.0, 2)[1], 0) << "node 1 sends its own drag";
}

// Nothing the game does reads the models' poses: a level posing every unit, sword and hint hand
// each frame writes the very trace of one that poses only what is drawn (nothing, headless).
class SceneRunPosesTest : public SceneRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneRunPosesTest, PosingEveryFrameLeavesTheTraceAsItIs) {
    const std::string scenario = std::string(R"({"scene": ")") + GetParam() +
                                 R"(", "player": "auto", "stop_when_decided": true, "duration": 60})";
    auto play = [&](bool posesEveryFrame) {
        ScenarioRunner runner(
            ScenarioLoader::FromJson(nlohmann::json::parse(scenario), "test", nullptr, Testing::ClassicAssets()));
        runner.SetPosesEveryFrame(posesEveryFrame);
        return PlayedRun::Of(runner);
    };
    const PlayedRun posed = play(true);
    ASSERT_EQ(posed.summary.Result(), "win");
    EXPECT_EQ(play(false).text, posed.text);
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneRunPosesTest, ::testing::Values("Tutorial", "Level_01"));

TEST_F(SceneRunTest, TheBotsCycleShowsInTheTrace) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "difficulty": "easy", "duration": 40})");
    const std::vector<std::string> states = Strings(run.Values("bot", "state", "race", "RED"));
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 5),
              (std::vector<std::string>{"TroopAccumulationState", "HexUpgradeState", "TroopAccumulationState",
                                        "AttackState", "TroopAccumulationState"}));
}

TEST_F(SceneRunTest, WithTheBotKeptIdleTheOtherRaceNeverActs) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "bot": false, "duration": 40})");
    EXPECT_TRUE(run.Lines("bot").empty());
    EXPECT_TRUE(run.Values("launch", "race", "race", "RED").empty());
}

TEST_F(SceneRunTest, ScriptedDragsWinTheLevelShowTheWinScreenAndSaveTheNextLevelAtOnce) {
    const PlayedRun run = Play(R"({"scene": "Tiny_1", "bot": false, "stop_when_decided": true, "duration": 30,
        "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})",
                               Testing::TinyGameContent({"Tiny_1", "Tiny_2"}, RaceType::BLUE), true);
    EXPECT_EQ(run.summary.Result(), "win");
    EXPECT_EQ(Strings(run.Values("screen", "name", "shown", true)).back(), "WinScreen");
    EXPECT_EQ(SavedInt("NextSceneName"), 1);
}

TEST_F(SceneRunTest, AnIdlePlayerLosesToTheBot) {
    const PlayedRun run = Play(R"({"scene": "Tiny_1", "stop_when_decided": true, "duration": 120})",
                               Testing::TinyGameContent({"Tiny_1"}, RaceType::RED));
    EXPECT_EQ(run.summary.Result(), "lose");
    EXPECT_EQ(Strings(run.Values("screen", "name", "shown", true)).back(), "LoseScreen");
}

struct ButtonCase {
    const char* name;
    RaceType strongRace;  // BLUE: the drags win; RED: the bot wins
    const char* start;
    const char* press;
    std::vector<std::string> scenes;
};

class SceneRunButtonTest : public SceneRunTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SceneRunButtonTest, TheEndScreensButtonsOpenTheRightScene) {
    const ButtonCase& button = GetParam();
    const std::string bot = button.strongRace == RaceType::BLUE ? "false" : "true";
    const PlayedRun run = Play(std::string(R"({"scene": ")") + button.start + R"(", "bot": )" + bot +
                                   R"(, "duration": 60, "actions": [
        {"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]},
        {"t": 50, "press": ")" + button.press +
                                   R"("}]})",
                               Testing::TinyGameContent({"Tiny_1", "Tiny_2"}, button.strongRace));
    EXPECT_EQ(run.Values("press", "shown"), std::vector<Json>{true});
    EXPECT_EQ(Strings(run.Values("scene", "name")), button.scenes);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SceneRunButtonTest,
    ::testing::Values(
        ButtonCase{"ContinueOpensTheNextLevel", RaceType::BLUE, "Tiny_1", "continue", {"Tiny_1", "Tiny_2"}},
        ButtonCase{"AfterTheLastLevelComesTheFirst", RaceType::BLUE, "Tiny_2", "continue", {"Tiny_2", "Tiny_1"}},
        ButtonCase{"RestartReloadsTheSameLevel", RaceType::RED, "Tiny_2", "restart", {"Tiny_2", "Tiny_2"}},
        ButtonCase{"MainMenuOpensTheStartScene", RaceType::RED, "Tiny_1", "mainmenu", {"Tiny_1", "MainMenu"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first run plays from the boot scene through the tutorial into the first level and wins it;
// the second, on the same data directory, goes from the menu's Play straight to the second level.
TEST_F(SceneRunTest, ASecondRunOnTheSameDataDirectoryStartsWhereTheFirstStopped) {
    const auto content = Testing::TinyGameContent({"Tiny_1", "Tiny_2"}, RaceType::BLUE);
    const PlayedRun first = Play(R"({"boot": true, "bot": false, "duration": 30, "actions": [
        {"t": 1, "press": "play"}, {"t": 2, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 8, "drag": [0, 1]},
        {"t": 14, "press": "continue"}, {"t": 16, "drag": [0, 1]}, {"t": 19, "drag": [0, 1]}, {"t": 22, "drag": [0, 1]}]})",
                                 content, true);
    EXPECT_EQ(Strings(first.Values("scene", "name")),
              (std::vector<std::string>{"Boot", "MainMenu", "Tutorial", "Tiny_1"}));
    EXPECT_EQ(first.summary.Levels.size(), 2u);
    for (const auto& level : first.summary.Levels) EXPECT_EQ(level.Winner, RaceType::BLUE) << level.Scene;

    const PlayedRun second =
        Play(R"({"boot": true, "duration": 3, "actions": [{"t": 1, "press": "play"}]})", content, true);
    EXPECT_EQ(Strings(second.Values("scene", "name")), (std::vector<std::string>{"Boot", "MainMenu", "Tiny_2"}));
}

TEST_F(SceneRunTest, APressWithNoSuchButtonShownIsTracedAsAMiss) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "duration": 2, "actions": [{"t": 1, "press": "continue"}]})");
    EXPECT_EQ(run.Values("press", "shown"), std::vector<Json>{false});
    EXPECT_TRUE(run.Values("bus", "type", "type", "PressContinueEvent").empty());
}

// Right after the boot scene the loading screen still covers the menu: a press then misses, one
// after it has gone opens the tutorial.
TEST_F(SceneRunTest, APressUnderTheLoadingScreenIsAMiss) {
    const PlayedRun run = Play(R"({"boot": true, "duration": 3, "actions": [
        {"t": 0.25, "press": "play"}, {"t": 2, "press": "play"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{false, true}));
    EXPECT_EQ(Strings(run.Values("scene", "name")), (std::vector<std::string>{"Boot", "MainMenu", "Tutorial"}));
}

TEST_F(SceneRunTest, PausingStopsTheGameClockUntilThePauseButtonIsPressedAgain) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "duration": 6, "actions": [
        {"t": 2, "press": "pause"}, {"t": 4, "press": "pause"}]})");
    EXPECT_EQ(run.Values("bus", "IsPaused", "type", "ChangeGamePauseEvent"), (std::vector<Json>{true, false}));
    EXPECT_EQ(run.Values("screen", "shown", "name", "PauseBlockPanel"), (std::vector<Json>{true, false}));
    EXPECT_NEAR(run.summary.EndTime, 4.0, 0.1);
}

TEST_F(SceneRunTest, ANodeTheLevelDoesNotHaveStopsTheRunNamingTheAction) {
    try {
        Play(R"({"scene": "Level_01", "duration": 3, "actions": [{"t": 1, "drag": [0, 99]}]})");
        FAIL() << "the run went on";
    } catch (const Simulation::ScenarioError& error) {
        EXPECT_STREQ(error.what(),
                     "test: actions[0].drag[1]: node 99 is out of range (the map of Level_01 has 19 nodes)");
    }
}

TEST_F(SceneRunTest, TheStatisticsSampleEachRaceOnceASecond) {
    const PlayedRun run = Play(R"({"scene": "Level_01", "duration": 3})");
    const Json stats = run.summary.StatsJson();
    EXPECT_EQ(stats["result"], "none");
    EXPECT_EQ(stats["frames"], 180);
    EXPECT_EQ(stats["samples"]["t"].size(), 4u);  // as the level starts, then at 1, 2 and 3 s
    EXPECT_EQ(stats["samples"]["nodes"]["BLUE"], Json::parse("[1, 1, 1, 1]"));
    EXPECT_EQ(stats["samples"]["nodes"]["RED"], Json::parse("[1, 1, 1, 1]"));
    EXPECT_EQ(stats["levels"][0]["scene"], "Level_01");
}

// Each run lives in its own World, so two runs at once share nothing but the loaded content: the
// bus, the run-wide services and the random streams of one never reach the other.
TEST_F(SceneRunTest, TwoRunsOnTwoThreadsTraceWhatTheyTraceOneAfterTheOther) {
    const auto content = Testing::ClassicContent();
    const std::vector<std::string> scenarios{R"({"scene": "Level_01", "player": "auto", "seed": 3, "duration": 40})",
                                             R"({"scene": "Level_02", "player": "auto", "seed": 4, "duration": 40})"};
    std::vector<PlayedRun> serial;
    for (const std::string& scenario : scenarios) serial.push_back(Play(scenario, content));

    std::vector<PlayedRun> parallel(scenarios.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < scenarios.size(); ++i)
        threads.emplace_back([&, i] { parallel[i] = Play(scenarios[i], content); });
    for (std::thread& thread : threads) thread.join();

    for (size_t i = 0; i < scenarios.size(); ++i) {
        EXPECT_FALSE(serial[i].Lines("launch").empty()) << scenarios[i];
        EXPECT_EQ(parallel[i].text, serial[i].text) << scenarios[i];
    }
}

}  // namespace
