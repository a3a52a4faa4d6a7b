// The player's settings through scene runs with touches: the panel opens from the menu, each
// toggle takes effect at once and is kept in the preference store, a second run on the same data
// directory starts silent and still, and a silent run plays exactly as a loud one.
#include "PlayedRun.h"
#include "ProgramRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"
#include "TinyGameContent.h"
#include "Util/ConstPrm.h"
#include "engine/core/World.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Json = nlohmann::ordered_json;
using Key = ConstPrm::PrefsKey;
using Testing::PlayedRun;

class SettingsTest : public ::testing::Test {
protected:
    // Plays `scenario` on the tiny levels, keeping its preferences in `directory` when given.
    PlayedRun Play(const std::string& scenario, const std::optional<std::filesystem::path>& directory) {
        Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
            nlohmann::json::parse(scenario), "test", Testing::TinyGameContent({"Tiny_1"}, RaceType::BLUE)));
        if (directory) runner.SetDataDirectory(*directory);
        return PlayedRun::Of(runner);
    }
    PlayedRun Play(const std::string& scenario) { return Play(scenario, _dataDirectory); }

    std::filesystem::path Scratch() const {
        std::filesystem::create_directories(_dataDirectory / "scratch");
        return _dataDirectory / "scratch";
    }

    Engine::SqlitePrefsStore Store(const std::filesystem::path& directory) {
        std::filesystem::create_directories(directory);
        return Engine::SqlitePrefsStore(directory / Engine::DataDirectory::PREFS_FILE);
    }

    // The sound lines as names, "stop" for the music stopping.
    static std::vector<std::string> Sounds(const PlayedRun& run, double from = 0.0) {
        std::vector<std::string> names;
        for (const Json& line : run.Lines("sound"))
            if (line["t"].get<double>() >= from) names.push_back(line.value("name", line["kind"].get<std::string>()));
        return names;
    }

    static std::vector<std::string> SceneNames(const PlayedRun& run) {
        std::vector<std::string> names;
        for (const Json& name : run.Values("scene", "name")) names.push_back(name.get<std::string>());
        return names;
    }

    Engine::World _world;  // for the store the test reads and writes itself
    Testing::TempDirectory _temp{"hexclash-settings"};
    std::filesystem::path _dataDirectory = _temp.Path() / "data";
};

// The first run turns everything off from the menu and plays on into the tutorial; the second
// goes from the menu into the first level and is silent and still from its first frame.
TEST_F(SettingsTest, SettingsPersistAcrossASecondRunAndSilenceTheSoundTrace) {
    const PlayedRun first = Play(R"({"boot": true, "bot": false, "duration": 8, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "sound"}, {"t": 2, "press": "music"},
        {"t": 2.5, "press": "vibration"}, {"t": 3, "press": "back"}, {"t": 3.5, "press": "play"},
        {"t": 6, "drag": [0, 1]}]})");
    EXPECT_EQ(first.Values("press", "shown"), std::vector<Json>(6, true));
    EXPECT_EQ(Sounds(first, 1.5), (std::vector<std::string>{"Button", "stop"}));
    EXPECT_TRUE(first.Lines("vibrate").empty());
    EXPECT_FALSE(first.Values("bus", "type", "type", "PlayVibroEvent").empty());
    {
        Engine::SqlitePrefsStore store = Store(_dataDirectory);
        for (const char* key : {Key::SOUND_EFFECTS_ON, Key::MUSIC_ON, Key::VIBRATION_ON})
            EXPECT_EQ(store.GetInt(key), 0) << key;
    }

    const PlayedRun second = Play(R"({"boot": true, "bot": false, "duration": 6, "actions": [
        {"t": 1, "press": "play"}, {"t": 3, "drag": [0, 1]}]})");
    EXPECT_EQ(SceneNames(second), (std::vector<std::string>{"Boot", "MainMenu", "Tiny_1"}));
    EXPECT_FALSE(second.Values("bus", "type", "type", "PlayVibroEvent").empty());
    EXPECT_TRUE(second.Lines("sound").empty());
    EXPECT_TRUE(second.Lines("vibrate").empty());
}

// The difficulty row steps from NORMAL, the default, to HARD and round to EASY; the choice is kept.
TEST_F(SettingsTest, TheDifficultyRowStepsThroughTheDifficultiesAndKeepsTheChoice) {
    const PlayedRun run = Play(R"({"boot": true, "bot": false, "duration": 4, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "difficulty"}, {"t": 2, "press": "difficulty"},
        {"t": 3, "press": "back"}]})");
    EXPECT_EQ(run.Values("press", "shown"), std::vector<Json>(4, true));
    Engine::SqlitePrefsStore store = Store(_dataDirectory);
    EXPECT_EQ(store.GetString(Key::DIFFICULTY), "easy");
}

TEST_F(SettingsTest, ATogglePlaysOrStopsTheMusicAtOnce) {
    const PlayedRun run = Play(R"({"boot": true, "duration": 3, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "music"}, {"t": 2, "press": "music"}]})");
    EXPECT_EQ(Sounds(run), (std::vector<std::string>{"MenuMusic", "Button", "Button", "stop", "Button", "MenuMusic"}));
}

// From the pause menu the panel opens over the menu with the game clock still stopped; music
// turned off there stops the level's music at once and is stored, and BACK leads to the menu again.
TEST_F(SettingsTest, FromThePauseMenuThePanelOpensOverItWithTheClockStopped) {
    const PlayedRun run = Play(R"({"scene": "Tiny_1", "bot": false, "duration": 5, "actions": [
        {"t": 1, "press": "pause"}, {"t": 1.5, "press": "settings"}, {"t": 2, "press": "resume"},
        {"t": 2.5, "press": "music"}, {"t": 3, "press": "back"}, {"t": 3.5, "press": "resume"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, true, false, true, true, true}));
    const std::vector<Json> pauses = run.Values("bus", "t", "type", "ChangeGamePauseEvent");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0], pauses[1]) << "the game clock stands still while the panel is open";
    EXPECT_EQ(Sounds(run),
              (std::vector<std::string>{"LevelMusic", "Button", "Button", "Button", "stop", "Button", "Button"}));
    EXPECT_EQ(Store(_dataDirectory).GetInt(Key::MUSIC_ON), 0);
}

TEST_F(SettingsTest, WhileOpenThePanelTakesEveryTouchUntilBackClosesIt) {
    const PlayedRun run = Play(R"({"boot": true, "duration": 4, "actions": [
        {"t": 1, "press": "settings"}, {"t": 1.5, "press": "play"}, {"t": 2, "press": "back"},
        {"t": 2.5, "press": "settings"}, {"t": 3, "press": "back"}, {"t": 3.5, "press": "play"}]})");
    EXPECT_EQ(run.Values("press", "shown"), (std::vector<Json>{true, false, true, true, true, true}));
    EXPECT_EQ(SceneNames(run), (std::vector<std::string>{"Boot", "MainMenu", "Tutorial"}));
}

// The same seeded fight, once with everything on and once with everything off: apart from the
// sound and vibrate lines the traces are the same line for line.
TEST_F(SettingsTest, ASilentRunPlaysExactlyAsALoudOne) {
    constexpr const char* FIGHT = R"({"scene": "Tiny_1", "stop_when_decided": true, "duration": 40, "seed": 7,
        "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})";
    const PlayedRun loud = Play(FIGHT, _dataDirectory / "loud");
    {
        Engine::SqlitePrefsStore store = Store(_dataDirectory / "silent");
        for (const char* key : {Key::SOUND_EFFECTS_ON, Key::MUSIC_ON, Key::VIBRATION_ON}) store.SetInt(key, 0);
    }
    const PlayedRun silent = Play(FIGHT, _dataDirectory / "silent");
    std::vector<Json> loudRest;
    for (const Json& line : loud.lines)
        if (line["ev"] != "sound" && line["ev"] != "vibrate") loudRest.push_back(line);
    ASSERT_FALSE(loud.Lines("sound").empty());
    ASSERT_FALSE(loud.Lines("vibrate").empty());
    EXPECT_EQ(silent.lines, loudRest);
}

// With no sound device at all (and none that even opens) the window plays its frames to the end.
TEST_F(SettingsTest, AWindowWithoutAnAudioDevicePlaysToTheEnd) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const char* driver : {"none", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const Testing::ProgramOutcome outcome = Testing::RunHexclash(
            "play --scene MainMenu --frames 30 --data-dir " + Testing::Quoted(_dataDirectory.string()), Scratch());
        EXPECT_EQ(outcome.status, 0) << driver << ": " << outcome.err;
        EXPECT_NE(outcome.out.find("played 30 frames of MainMenu"), std::string::npos) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
