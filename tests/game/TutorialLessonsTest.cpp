// The tutorial played through touches, one scenario per lesson from the level's start: each lesson
// moves on only in the frame its gesture did its work (a node taken for the player, an upgrade
// started, a node taken by a send along a path), a try that did nothing is answered and the
// lesson stays; the whole tutorial played to its win reports its real figures; its pause menu
// pauses the lessons and skips the tutorial, which then counts as seen but not won.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "Util/ConstPrm.h"

#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;
using Testing::PlayedRun;
using Strings = std::vector<std::string>;

const std::string SCENARIOS = std::string(HEXCLASH_TEST_DATA) + "/scenarios/";

PlayedRun PlayFile(const std::string& name) {
    ScenarioRunner runner(ScenarioLoader::Load(SCENARIOS + name));
    return PlayedRun::Of(runner);
}

Strings StringsOf(const std::vector<Json>& values) {
    Strings strings;
    for (const Json& value : values) strings.push_back(value.get<std::string>());
    return strings;
}

// The lines of `run` in `frame`.
std::vector<Json> InFrame(const PlayedRun& run, const Json& frame) {
    std::vector<Json> found;
    for (const Json& line : run.lines)
        if (line["frame"] == frame) found.push_back(line);
    return found;
}

// What shows, in the frame a stage starts, that the lesson before it did its work.
bool ShowsItsLessonLearnt(const PlayedRun& run, const Json& stageLine) {
    const std::string stage = stageLine["TutorType"];
    for (const Json& line : InFrame(run, stageLine["frame"])) {
        const bool taken = line["ev"] == "stats" && line["owner"] == "BLUE" && line["level"] == 0;
        const bool upgraded = line.value("type", "") == "NodeUpgradeStartEvent" && line["RaceType"] == "BLUE";
        if ((stage == "UPGRADE" || stage == "NONE") && taken) return true;
        if (stage == "GROUP_ATTACK" && upgraded) return true;
    }
    return false;
}

struct LessonCase {
    const char* name;
    const char* file;
    Strings stages;  // announced in turn
    Strings failed;  // tries answered as failed
};

class TutorialLessonsTest : public ::testing::TestWithParam<LessonCase> {};

TEST_P(TutorialLessonsTest, EachStepCompletesOnlyInTheFrameItsGestureDidItsWork) {
    const LessonCase& c = GetParam();
    const PlayedRun run = PlayFile(c.file);
    EXPECT_EQ(StringsOf(run.Values("bus", "TutorType", "type", "ChangeTutorialStageEvent")), c.stages);
    EXPECT_EQ(StringsOf(run.Values("bus", "TutorType", "type", "TutorialStepFailedEvent")), c.failed);
    for (const Json& stage : run.Lines("bus")) {
        if (stage["type"] == "ChangeTutorialStageEvent" && stage["TutorType"] != "DRAG") {
            EXPECT_TRUE(ShowsItsLessonLearnt(run, stage))
                << "the " << stage["TutorType"] << " stage at " << stage["t"] << " follows no success";
        }
    }
}

// The drag lesson: a drag onto the neutral node, which holds more than the drag sends, takes
// nothing and is answered; the drag onto the empty tile takes it. The upgrade lesson: a double
// tap with too few units is answered, the one with enough starts the upgrade. The group lesson:
// a sweep whose target both sources border sends straight and teaches nothing; the sweep to the
// tile beyond sends along a path and takes it.
INSTANTIATE_TEST_SUITE_P(
    Lessons, TutorialLessonsTest,
    ::testing::Values(LessonCase{"Drag", "tutorial-drag.json", {"DRAG", "UPGRADE"}, {"DRAG"}},
                      LessonCase{"Upgrade", "tutorial-upgrade.json", {"DRAG", "UPGRADE", "GROUP_ATTACK"}, {"UPGRADE"}},
                      LessonCase{"GroupAttack", "tutorial-group.json", {"DRAG", "UPGRADE", "GROUP_ATTACK", "NONE"}, {}},
                      LessonCase{"ToTheWin", "tutorial-win.json", {"DRAG", "UPGRADE", "GROUP_ATTACK", "NONE"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The end screen's summary is what LevelSummaryEvent carries.
TEST(TutorialEndTest, TheWonTutorialsSummaryHasItsRealFigures) {
    const PlayedRun run = PlayFile("tutorial-win.json");
    ASSERT_TRUE(run.summary.Winner.has_value());
    Json summary;
    for (const Json& line : run.Lines("bus"))
        if (line["type"] == "LevelSummaryEvent") summary = line;
    ASSERT_EQ(summary["type"], "LevelSummaryEvent");
    EXPECT_TRUE(summary["IsWin"].get<bool>());
    EXPECT_NEAR(summary["Duration"].get<double>(), run.summary.WinnerTime, 0.1);
    EXPECT_GT(summary["UnitsSent"].get<int>(), 50);
    EXPECT_LE(summary["UnitsSent"].get<int>(), static_cast<int>(run.Lines("launch").size()))
        << "a unit sent along a path is launched again at every hop";
    EXPECT_EQ(summary["NodesTaken"], 4) << "the two empty tiles, the neutral node and the red one";
    EXPECT_GT(summary["Samples"].get<int>(), 30) << "a sample a second for the chart";
}

}  // namespace

namespace {

class TutorialPauseTest : public ::testing::Test {
protected:
    PlayedRun Play(const std::string& scenario) {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario), "test"));
        runner.SetDataDirectory(_dataDirectory);
        return PlayedRun::Of(runner);
    }
    std::optional<int> SavedInt(const std::string& key) {
        Engine::World world;
        Engine::SqlitePrefsStore store(_dataDirectory / Engine::DataDirectory::PREFS_FILE);
        return store.GetInt(key);
    }

    Testing::TempDirectory _temp{"hexclash-tutorial-pause"};
    std::filesystem::path _dataDirectory = _temp.Path() / "data";
};

// The pause button is there while the lessons run: it stops the game clock (no unit grows, the
// judgement of the try in progress waits) until resumed. The trace's time is the game clock, so
// the pause shows as frames that pass while it stands still.
TEST_F(TutorialPauseTest, ThePauseButtonStopsTheLessonsAndTheBoardUntilResumed) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 10, "actions": [
        {"t": 1, "drag": [0, 3]}, {"t": 2, "press": "pause"}, {"t": 6, "press": "resume"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, true}));
    const std::vector<Json> pauses = run.Values("bus", "frame", "type", "ChangeGamePauseEvent");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(run.Values("bus", "IsPaused", "type", "ChangeGamePauseEvent"), (std::vector<Json>{true, false}));
    for (const Json& line : run.Lines("stats"))
        EXPECT_FALSE(line["frame"] > pauses[0] && line["frame"] < pauses[1]) << "grew while paused: " << line.dump();
    const std::vector<Json> failed = run.Values("bus", "t", "type", "TutorialStepFailedEvent");
    ASSERT_EQ(failed.size(), 1u) << "the try onto the neutral node is answered once play goes on";
    EXPECT_NEAR(failed[0].get<double>(), 1.0 + Gameplay::Tutorial::FSM::BaseTutorState::SEND_RESULT_SECONDS, 0.2);
}

// Skip tutorial, from the pause menu: the next level opens, the tutorial is recorded as seen, and
// nothing of a win is given (no summary, no win screen, no reward).
TEST_F(TutorialPauseTest, SkipTutorialOpensTheLevelsAndCountsTheTutorialSeenButNotWon) {
    const PlayedRun run = Play(R"({"scene": "Tutorial", "duration": 6, "actions": [
        {"t": 2, "press": "pause"}, {"t": 2.5, "press": "skiptutorial"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, true}));
    EXPECT_EQ(StringsOf(run.Values("scene", "name")), (Strings{"Tutorial", "Level_01"}));
    EXPECT_EQ(SavedInt(ConstPrm::PrefsKey::SHOW_GAME_TUTORIAL), 1);
    for (const char* type : {"LevelSummaryEvent", "GameCompletedEvent", "SaveMoneyEvent"})
        EXPECT_TRUE(run.Values("bus", "type", "type", type).empty()) << type;
}

}  // namespace
