// The game's speed, set on the settings panel by touch: the button steps from 100 % to 75 % and
// 50 % and back, the choice is kept in the store, and the game clock runs at that pace against the
// frames; a level won at half speed takes the same game seconds, and so earns the same stars, as
// at full speed, over twice the frames.
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "TinyGameContent.h"
#include "Util/ConstPrm.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Testing::PlayedRun;

class GameSpeedTest : public ::testing::Test {
protected:
    PlayedRun Play(const std::string& scenario, const std::filesystem::path& directory) {
        Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
            nlohmann::json::parse(scenario), "test", Testing::TinyGameContent({"Tiny_1"}, Core::RaceType::BLUE)));
        runner.SetDataDirectory(directory);
        return PlayedRun::Of(runner);
    }
    std::optional<int> Stored(const std::filesystem::path& directory, const char* key) {
        Engine::World world;
        return Engine::SqlitePrefsStore(directory / Engine::DataDirectory::PREFS_FILE).GetInt(key);
    }
    void Store(const std::filesystem::path& directory, const char* key, int value) {
        Engine::World world;
        std::filesystem::create_directories(directory);
        Engine::SqlitePrefsStore(directory / Engine::DataDirectory::PREFS_FILE).SetInt(key, value);
    }

    Testing::TempDirectory _temp{"hexclash-speed"};
};

// A scenario's presses come half a second of the application's clock apart: half a game second
// at 100 %, three eighths at 75 %, a quarter at 50 %.
TEST_F(GameSpeedTest, TheSpeedButtonStepsThroughTheSpeedsKeepsTheChoiceAndTheClockFollows) {
    const auto data = _temp.Path() / "data";
    const PlayedRun run = Play(R"({"boot": true, "duration": 5, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "speed"}, {"t": 2, "press": "speed"},
        {"t": 2.5, "press": "back"}]})",
                               data);
    std::vector<double> times;
    for (const Json& t : run.Values("press", "t")) times.push_back(t.get<double>());
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[1] - times[0], 0.5, 0.02);
    EXPECT_NEAR(times[2] - times[1], 0.375, 0.02);
    EXPECT_NEAR(times[3] - times[2], 0.25, 0.02);
    EXPECT_EQ(Stored(data, ConstPrm::PrefsKey::GAME_SPEED), 50);

    const PlayedRun again = Play(R"({"boot": true, "duration": 3, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "speed"}, {"t": 2, "press": "back"}]})",
                                 data);
    std::vector<double> later;
    for (const Json& t : again.Values("press", "t")) later.push_back(t.get<double>());
    ASSERT_EQ(later.size(), 3u);
    EXPECT_NEAR(later[1] - later[0], 0.25, 0.02) << "the next start keeps the speed chosen";
    EXPECT_NEAR(later[2] - later[1], 0.5, 0.02) << "after 50 % comes 100 % again";
    EXPECT_EQ(Stored(data, ConstPrm::PrefsKey::GAME_SPEED), 100);
}

// The autoplayer plays on the game clock, so at half speed it plays the same game, a frame of
// half the game time at a time: the win comes at about the same game second, with the same stars.
TEST_F(GameSpeedTest, AWinAtHalfSpeedTakesTheSameGameSecondsAndStarsOverTwiceTheFrames) {
    constexpr const char* FIGHT = R"({"scene": "Tiny_1", "player": "auto", "bot": false, "duration": 60,
        "seed": 7, "stop_when_decided": true})";
    const PlayedRun full = Play(FIGHT, _temp.Path() / "full");
    Store(_temp.Path() / "half", ConstPrm::PrefsKey::GAME_SPEED, 50);
    const PlayedRun half = Play(FIGHT, _temp.Path() / "half");

    const std::vector<Json> fullWin = full.Values("bus", "Duration", "type", "LevelSummaryEvent");
    const std::vector<Json> halfWin = half.Values("bus", "Duration", "type", "LevelSummaryEvent");
    ASSERT_EQ(fullWin.size(), 1u);
    ASSERT_EQ(halfWin.size(), 1u);
    EXPECT_NEAR(halfWin[0].get<double>(), fullWin[0].get<double>(), 0.1);
    EXPECT_EQ(half.Values("bus", "Stars", "type", "LevelSummaryEvent"),
              full.Values("bus", "Stars", "type", "LevelSummaryEvent"));
    const auto winFrame = [](const PlayedRun& run) { return run.Lines("winner").front()["frame"].get<double>(); };
    EXPECT_GT(winFrame(half) / winFrame(full), 1.8);
}

}  // namespace
