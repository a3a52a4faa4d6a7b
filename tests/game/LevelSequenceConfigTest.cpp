// The level list file: what it reads, the defaults it keeps, and the one clear error for each way
// it can be wrong, names that could reach outside the assets above all.
#include "Services/Data/ConfigError.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using Services::Data::ConfigError;
using Services::Data::Scene::ScenesDataConfigLoader;

// The first level sets every field the reading test looks at, and the second only its name, so
// that its defaults show. "TutorialScene" may be absent because "IsLoadTutorScene" is false.
const char* const VALID = R"({
  "IsLoadAppStartScene": true, "AppStartScene": "MainMenu",
  "IsLoadTutorScene": false,
  "Scenes": [
    {"SceneName": "Level_01", "Layout": "Level1", "LevelSettings": {"PlayerRace": "RED", "AIRace": "BLUE",
      "UnitPoolPeaks": [{"Race": "RED", "Level": "TOP", "Units": 40}]}},
    {"SceneName": "Level_02"}
  ],
  "TestLevelSettings": {"PlayerRace": "RED", "AIRace": "BLUE"}
})";

class LevelSequenceConfigTest : public testing::Test {
protected:
    // Capture starts before the test body runs, so warnings from the first read are already kept.
    LevelSequenceConfigTest() {
        _world.GetLogger().SetEcho(false);
        _world.GetLogger().StartCapture();
    }
    Engine::World _world;
};

TEST_F(LevelSequenceConfigTest, ReadsTheListInOrderWithLayoutsDefaultingToTheSceneName) {
    const auto config = ScenesDataConfigLoader::FromJson(nlohmann::json::parse(VALID), "scenes.json");
    EXPECT_TRUE(config.IsLoadAppStartScene());
    EXPECT_EQ(config.AppStartScene(), "MainMenu");
    EXPECT_FALSE(config.IsLoadTutorScene());
    EXPECT_EQ(config.TutorialScene(), "");
    // Stops the test on a wrong count, since the lines below index into the list; the same holds
    // for the peaks.
    ASSERT_EQ(config.Scenes().size(), 2u);
    EXPECT_EQ(config.Scenes()[0].SceneName(), "Level_01");
    EXPECT_EQ(config.Scenes()[0].LayoutName(), "Level1");
    // RED differs from the default, BLUE, so this can only pass if the value was read from the
    // file.
    EXPECT_EQ(config.Scenes()[0].LevelSettings().PlayerRace, Core::RaceType::RED);
    ASSERT_EQ(config.Scenes()[0].LevelSettings().UnitPoolPeaks.size(), 1u);
    EXPECT_EQ(config.Scenes()[0].LevelSettings().UnitPoolPeaks[0].Level, Core::WarriorLevel::TOP);
    EXPECT_EQ(config.Scenes()[0].LevelSettings().UnitPoolPeaks[0].Units, 40);
    // The second level has no "Layout", so its scene name stands in.
    EXPECT_EQ(config.Scenes()[1].LayoutName(), "Level_02");
    EXPECT_EQ(config.Scenes()[1].LevelSettings().PlayerRace, Core::RaceType::BLUE) << "the record default";
    EXPECT_EQ(config.TestLevelSettings().PlayerRace, Core::RaceType::RED);
}

// Unlike a layout file, which refuses an unknown field, the level list is still read and the field
// is only logged. Both depths are tried: inside a level, with its index in the path, and at the
// root.
TEST_F(LevelSequenceConfigTest, UnknownFieldIsAWarningNamingIt) {
    ScenesDataConfigLoader::FromJson(
        nlohmann::json::parse(R"({"Scenes": [{"SceneName": "A", "Colour": 1}], "Extra": 0})"), "scenes.json");
    EXPECT_TRUE(_world.GetLogger().HasLine("scenes.json: Scenes[0].Colour: unknown field, ignored"));
    EXPECT_TRUE(_world.GetLogger().HasLine("scenes.json: Extra: unknown field, ignored"));
}

// Here the expected message is the whole text, source name included.
struct BadFileCase {
    const char* json;
    const char* expectedMessage;
};

class LevelSequenceConfigErrorTest : public LevelSequenceConfigTest, public testing::WithParamInterface<BadFileCase> {};

// EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
TEST_P(LevelSequenceConfigErrorTest, BrokenFileIsOneErrorNamingTheField) {
    try {
        ScenesDataConfigLoader::FromJson(nlohmann::json::parse(GetParam().json), "scenes.json");
        FAIL() << "accepted";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), GetParam().expectedMessage);
    }
}

// A missing field and an empty one give the same error, both for "SceneName" and for "Scenes", but
// a value of the wrong kind gets its own message. When the tutorial flag is set without a scene,
// the error names the absent "TutorialScene" and not the flag. Faults deep in the settings carry
// the full path, down to the index of the peak.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelSequenceConfigErrorTest,
    testing::Values(
        BadFileCase{R"({"Scenes": [{"SceneName": "../secrets"}]})",
                    "scenes.json: Scenes[0].SceneName: must be a scene name of letters, digits, '_' or '-'"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A", "Layout": "/etc/passwd"}]})",
                    "scenes.json: Scenes[0].Layout: must be a scene name of letters, digits, '_' or '-'"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A"}], "AppStartScene": "a b"})",
                    "scenes.json: AppStartScene: must be a scene name of letters, digits, '_' or '-'"},
        BadFileCase{R"({"Scenes": [{"SceneName": ""}]})",
                    "scenes.json: Scenes[0].SceneName: must name the level's scene"},
        BadFileCase{R"({"Scenes": [{}]})", "scenes.json: Scenes[0].SceneName: must name the level's scene"},
        BadFileCase{R"({"Scenes": []})", "scenes.json: Scenes: must list at least one level"},
        BadFileCase{R"({})", "scenes.json: Scenes: must list at least one level"},
        BadFileCase{R"({"Scenes": {"SceneName": "A"}})", "scenes.json: Scenes: must be an array"},
        BadFileCase{R"({"Scenes": ["A"]})", "scenes.json: Scenes[0]: must be an object"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A"}], "IsLoadAppStartScene": "yes"})",
                    "scenes.json: IsLoadAppStartScene: must be true or false"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A"}], "IsLoadTutorScene": true})",
                    "scenes.json: TutorialScene: must name a scene when IsLoadTutorScene is true"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A", "LevelSettings": {"PlayerRace": "PURPLE"}}]})",
                    "scenes.json: Scenes[0].LevelSettings.PlayerRace: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        BadFileCase{R"({"Scenes": [{"SceneName": "A", "LevelSettings": {"UnitPoolPeaks": [{"Units": -1}]}}]})",
                    "scenes.json: Scenes[0].LevelSettings.UnitPoolPeaks[0].Units: must be >= 0"},
        BadFileCase{R"([1, 2])", "scenes.json: root: must be an object"}));

// Load takes a path where FromJson takes parsed JSON. Only the error type is checked here, not its
// text.
TEST_F(LevelSequenceConfigTest, MissingFileIsAnErrorNamingIt) {
    EXPECT_THROW(ScenesDataConfigLoader::Load("/nonexistent/scenes.json"), ConfigError);
}

}  // namespace
