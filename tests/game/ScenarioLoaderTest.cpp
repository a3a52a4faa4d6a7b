// Reading scenario files: what a good scenario turns into, and one clear refusal, naming the
// field, for each kind of mistake.
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "TempDirectory.h"

#include "Services/Data/ConfigLoader.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Simulation::Scenario;
using Simulation::ScenarioError;
using Simulation::ScenarioLoader;

// A fragment without the outer braces, so that further fields can be joined on. Node 0 is BLUE and
// node 1 is RED; the range checks below rely on there being exactly two nodes.
constexpr const char* TWO_NODES = R"("map": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}])";

// Puts the braces around the fields and loads them under the made-up file name s.json. A refusal
// leaves as a ScenarioError, which fails any test that does not expect it.
Scenario Read(const std::string& fields) {
    return ScenarioLoader::FromJson(nlohmann::json::parse("{" + fields + "}"), "s.json");
}

// Takes a whole JSON text, unlike Read. When nothing is refused it returns "(accepted)", which
// matches no expected message, so the failure shows plainly what happened. Text that is not valid
// JSON throws the parser's own exception, which is not caught here.
std::string RefusalOf(const std::string& text) {
    try {
        ScenarioLoader::FromJson(nlohmann::json::parse(text), "s.json");
    } catch (const ScenarioError& error) {
        return error.what();
    }
    return "(accepted)";
}

// Gives nothing but the map, so every other value checked here is a default.
TEST(ScenarioLoaderTest, AMinimalScenarioTakesTheDefaultsAndTheGameAssets) {
    const Scenario scenario = Read(TWO_NODES);
    const auto& map = std::get<Simulation::MapScenario>(scenario.PlayedOn);
    // The expected unit count is read from the same config directory instead of being written out
    // here, so rebalancing the game does not break the test.
    const auto assets =
        Services::Data::ConfigLoader::LoadGameProcessConfig(Services::Data::ConfigLoader::DefaultConfigDirectory());
    EXPECT_EQ(scenario.Source, "s.json");
    EXPECT_EQ(map.Layout.Nodes.size(), 2u);
    EXPECT_EQ(scenario.Seed, Scenario::DEFAULT_SEED);
    EXPECT_DOUBLE_EQ(scenario.Dt, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(scenario.Duration, Scenario::DEFAULT_DURATION);
    EXPECT_TRUE(scenario.Actions.empty());
    EXPECT_EQ(map.Settings.PlayerRace, RaceType::BLUE);
    EXPECT_EQ(map.Config.MapSettings.StartUnitCount, assets.MapSettings.StartUnitCount);
}

// Gives a few fields deep inside the settings and config and checks both those and their untouched
// neighbours: an override must not reset the object it sits in.
TEST(ScenarioLoaderTest, SettingsAndConfigAreMergedFieldByField) {
    // The raw string opens with the comma that separates its fields from the map.
    const Scenario scenario = Read(std::string(TWO_NODES) + R"(,
        "settings": {"PlayerRace": "RED", "AIRace": "BLUE", "LevelNodeStatsSettings": {"RaceStartLevels": [{"Type": "BLUE", "StartLevel": "TOP"}]}},
        "config": {"MapSettings": {"StartUnitCount": 7}})");
    const auto& map = std::get<Simulation::MapScenario>(scenario.PlayedOn);
    const auto assets =
        Services::Data::ConfigLoader::LoadGameProcessConfig(Services::Data::ConfigLoader::DefaultConfigDirectory());
    EXPECT_EQ(map.Settings.PlayerRace, RaceType::RED);
    // AIRace is given as a single name and comes out as a list of one; the loader also takes a
    // list.
    EXPECT_EQ(map.Settings.AIRaces, std::vector{RaceType::BLUE});
    EXPECT_TRUE(map.Settings.LevelNodeStatsSettings.RacePowers.empty());  // untouched default
    ASSERT_EQ(map.Settings.LevelNodeStatsSettings.RaceStartLevels.size(), 1u);
    EXPECT_EQ(map.Settings.LevelNodeStatsSettings.RaceStartLevels[0].StartLevel, WarriorLevel::TOP);
    EXPECT_EQ(map.Config.MapSettings.StartUnitCount, 7);
    // TransferSettings lies in the same MapSettings object as the overridden StartUnitCount, and
    // still has the value from the assets.
    EXPECT_EQ(map.Config.MapSettings.TransferSettings.MinAmountInNode,
              assets.MapSettings.TransferSettings.MinAmountInNode);
}

TEST(ScenarioLoaderTest, ALevelNameLoadsItsLayout) {
    // Two values stand at the edge of what is allowed: 4294967295 is the largest seed, and 0 the
    // shortest duration. The refusal cases below step just past both.
    const Scenario scenario = Read(R"("level": "test_duel", "seed": 4294967295, "dt": 0.1, "duration": 0)");
    // Compared with the layout loaded directly, so that the level can gain or lose nodes without a
    // change here.
    EXPECT_EQ(std::get<Simulation::MapScenario>(scenario.PlayedOn).Layout.Nodes.size(),
              Scenes::LevelLayout::Load("test_duel").Nodes.size());
    EXPECT_EQ(scenario.Seed, 4294967295u);
    EXPECT_DOUBLE_EQ(scenario.Dt, 0.1);
    EXPECT_DOUBLE_EQ(scenario.Duration, 0.0);
}

// Covers both ways to ask for a scene run: `boot`, which starts at the scene named Boot, and
// `scene`, which names one.
TEST(ScenarioLoaderTest, ASceneRunTakesTheGamesScenesAndItsOwnOptions) {
    const Scenario bootRun = ScenarioLoader::FromJson(nlohmann::json::parse(R"({"boot": true})"), "s.json");
    const auto& boot = std::get<Simulation::SceneScenario>(bootRun.PlayedOn);
    EXPECT_EQ(boot.SceneName, "Boot");
    // With neither option given, the bot plays and the player is idle; the level run below turns
    // both the other way.
    EXPECT_TRUE(boot.Bot);
    EXPECT_EQ(boot.Player, Simulation::ScenarioPlayer::IDLE);
    ASSERT_NE(boot.Content, nullptr);

    // The actions are listed at times 2, 1 and 3, so the loaded order must be the press, then the
    // drag, then the tap.
    const Scenario levelRun = ScenarioLoader::FromJson(nlohmann::json::parse(R"({
        "scene": "Level_02", "bot": false, "player": "auto", "stop_when_decided": true,
        "actions": [{"t": 2, "drag": [0, 3, 4]}, {"t": 1, "press": "pause"}, {"t": 3, "tap": 250}]})"),
                                                       "s.json");
    const auto& level = std::get<Simulation::SceneScenario>(levelRun.PlayedOn);
    EXPECT_EQ(level.SceneName, "Level_02");
    EXPECT_FALSE(level.Bot);
    EXPECT_EQ(level.Player, Simulation::ScenarioPlayer::AUTO);
    EXPECT_TRUE(level.StopWhenDecided);
    ASSERT_EQ(levelRun.Actions.size(), 3u);
    EXPECT_EQ(std::get<Simulation::PressAction>(levelRun.Actions[0].Request).Button, "pause");
    EXPECT_EQ(std::get<Simulation::DragAction>(levelRun.Actions[1].Request).Nodes, (std::vector<int>{0, 3, 4}));
    // The path keeps the position in the file and not the one after sorting: the drag is now
    // second, but was written as actions[0]. Messages about it can then point at the right entry.
    EXPECT_EQ(levelRun.Actions[1].Path, "actions[0]");
    // Node 250 is accepted here, whereas a bare map run refuses an index out of range while
    // loading, because it has its list of nodes at hand.
    EXPECT_EQ(std::get<Simulation::TapAction>(levelRun.Actions[2].Request).Node,
              250);  // checked against the map when due
}

// `"boot": false` next to a map counts as not asking for a scene run, so it does not clash with
// the map.
TEST(ScenarioLoaderTest, ABootFlagOfFalseIsABareMapRun) {
    EXPECT_TRUE(
        std::holds_alternative<Simulation::MapScenario>(Read(std::string(TWO_NODES) + R"(, "boot": false)").PlayedOn));
}

// Times 3, 1, 3 must come out as the upgrade, then the send from 1 to 0, then the send from 0 to
// 1. The sort has to be stable: the two sends at time 3 are told apart only by their place in the
// file.
TEST(ScenarioLoaderTest, ActionsAreOrderedByTimeKeepingTheFileOrderOfEqualTimes) {
    const Scenario scenario = Read(std::string(TWO_NODES) + R"(, "actions": [
        {"t": 3, "send": [1, 0]}, {"t": 1, "upgrade": [0, "BLUE"]}, {"t": 3, "send": [0, 1]}])");
    ASSERT_EQ(scenario.Actions.size(), 3u);
    EXPECT_DOUBLE_EQ(scenario.Actions[0].T, 1.0);
    const auto& upgrade = std::get<Simulation::UpgradeAction>(scenario.Actions[0].Request);
    EXPECT_EQ(upgrade.Node, 0);
    EXPECT_EQ(upgrade.Race, RaceType::BLUE);
    EXPECT_EQ(std::get<Simulation::SendAction>(scenario.Actions[1].Request).From, 1);
    EXPECT_EQ(std::get<Simulation::SendAction>(scenario.Actions[2].Request).From, 0);
}

// `name` becomes part of the test's name, so it is limited to letters and digits. `scenario` is a
// complete JSON text, braces included.
struct Refusal {
    const char* name;
    std::string scenario;
    std::string expected;  // the whole message
};

class ScenarioRefusalTest : public ::testing::TestWithParam<Refusal> {};

// Compares for equality and not for a part of the text, so rewording a message in the loader means
// changing its case here.
TEST_P(ScenarioRefusalTest, NamesTheProblem) { EXPECT_EQ(RefusalOf(GetParam().scenario), GetParam().expected); }

// The scenes in the order in which the loader's message lists them. Adding, renaming or reordering
// a scene changes the messages of UnknownScene and SceneAsNearToSeveral, and this list with them.
const std::string SCENES =
    "Boot, MainMenu, Tutorial, LevelSelect, Level_01, Level_02, Level_03, Level_04, Level_05, Level_06, Level_07, "
    "Level_08, Level_09, Level_10, Level_11, Level_12, Level_13, Level_14, Level_15, Level_16, Level_17, "
    "FreeForAll_01, FreeForAll_02";

// Builds a complete object from the two-node map and the given fields, so that the mistake in
// `fields` is the only one in the scenario.
std::string WithNodes(const std::string& fields) { return std::string("{") + TWO_NODES + ", " + fields + "}"; }

// Several cases sit right at a limit: the seed 4294967296 is one above the largest allowed, node 2
// is the first index a two-node map does not have, and an action at 61 s is one second after the
// default duration of 60 s. An unknown scene gets a suggestion when a single name is nearest, as
// with Tutoral and Tutorial, and otherwise the full list. Messages give the path of the field at
// fault, such as actions[1].send[1] for the second index of the second action.
INSTANTIATE_TEST_SUITE_P(
    BadScenarios, ScenarioRefusalTest,
    ::testing::Values(
        Refusal{"NotAnObject", "[1, 2]", "s.json: must be a JSON object"},
        Refusal{"UnknownField", WithNodes(R"("sed": 3)"), "s.json: sed: unknown field"},
        Refusal{"NoMap", R"({"seed": 3})",
                "s.json: needs \"map\" (a list of nodes), \"level\" (the name of a layout), \"scene\" or \"boot\""},
        Refusal{"MapAndLevel", WithNodes(R"("level": "test_duel")"),
                "s.json: names both \"map\" and \"level\"; give one"},
        Refusal{"BadNodeOwner", R"({"map": [{"q": 0, "r": 0, "owner": "PURPLE"}]})",
                "s.json: map: nodes[0].owner: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        Refusal{"LevelNotAName", R"({"level": 3})", "s.json: level: must be the name of a layout in assets/levels"},
        Refusal{"LevelOutsideTheFolder", R"({"level": "../config/game_process"})",
                "s.json: level: level name \"../config/game_process\": only letters, digits, '_' and '-' are allowed"},
        Refusal{"UnknownSettingsField", WithNodes(R"("settings": {"PlayerRac": "RED"})"),
                "s.json: settings: PlayerRac: unknown field, ignored"},
        Refusal{"WrongConfigType", WithNodes(R"("config": {"MapSettings": {"StartUnitCount": "many"}})"),
                "s.json: config: MapSettings.StartUnitCount: must be a 32-bit whole number"},
        Refusal{"UnknownRaceInSettings", WithNodes(R"("settings": {"AIRace": "PURPLE"})"),
                "s.json: settings: AIRace: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW, or a list of them"},
        Refusal{"NegativeSeed", WithNodes(R"("seed": -1)"),
                "s.json: seed: must be a whole number from 0 to 4294967295"},
        Refusal{"HugeSeed", WithNodes(R"("seed": 4294967296)"),
                "s.json: seed: must be a whole number from 0 to 4294967295"},
        Refusal{"ZeroDt", WithNodes(R"("dt": 0)"), "s.json: dt: must be from 0.0001 to 1"},
        Refusal{"DtOfDays", WithNodes(R"("dt": 5e5)"), "s.json: dt: must be from 0.0001 to 1"},
        Refusal{"DtTooSmallToCount", WithNodes(R"("dt": 1e-300)"), "s.json: dt: must be from 0.0001 to 1"},
        Refusal{"DurationPastADay", WithNodes(R"("duration": 1e300)"), "s.json: duration: must be from 0 to 86400"},
        Refusal{"TextDuration", WithNodes(R"("duration": "long")"), "s.json: duration: must be a number"},
        Refusal{"NegativeDuration", WithNodes(R"("duration": -1)"), "s.json: duration: must be from 0 to 86400"},
        Refusal{"ActionsNotAList", WithNodes(R"("actions": {})"), "s.json: actions: must be an array"},
        Refusal{"ActionWithoutTime", WithNodes(R"("actions": [{"send": [0, 1]}])"), "s.json: actions[0].t: is missing"},
        Refusal{"ActionUnknownField", WithNodes(R"("actions": [{"t": 1, "send": [0, 1], "to": 2}])"),
                "s.json: actions[0].to: unknown field"},
        Refusal{"ActionWithTwoRequests", WithNodes(R"("actions": [{"t": 1, "send": [0, 1], "upgrade": [0, "BLUE"]}])"),
                "s.json: actions[0]: needs exactly one of \"send\", \"upgrade\", \"share\", \"drag\", \"tap\" or \"press\""},
        Refusal{"ActionWithNoRequest", WithNodes(R"("actions": [{"t": 1}])"),
                "s.json: actions[0]: needs exactly one of \"send\", \"upgrade\", \"share\", \"drag\", \"tap\" or \"press\""},
        Refusal{"SendTooShort", WithNodes(R"("actions": [{"t": 1, "send": [0]}])"),
                "s.json: actions[0].send: must be [FROM, TO], two node indices"},
        Refusal{"SendOutOfRange", WithNodes(R"("actions": [{"t": 0, "send": [0, 1]}, {"t": 1, "send": [0, 2]}])"),
                "s.json: actions[1].send[1]: node 2 is out of range (the map has 2 nodes)"},
        Refusal{"SendNegativeIndex", WithNodes(R"("actions": [{"t": 1, "send": [-1, 0]}])"),
                "s.json: actions[0].send[0]: node -1 is out of range (the map has 2 nodes)"},
        Refusal{"SendFractionalIndex", WithNodes(R"("actions": [{"t": 1, "send": [0.5, 1]}])"),
                "s.json: actions[0].send[0]: must be a node index (a whole number)"},
        Refusal{"SendToItself", WithNodes(R"("actions": [{"t": 1, "send": [1, 1]}])"),
                "s.json: actions[0].send: FROM and TO must be different nodes"},
        Refusal{"UpgradeUnknownRace", WithNodes(R"("actions": [{"t": 1, "upgrade": [0, "PURPLE"]}])"),
                "s.json: actions[0].upgrade[1]: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        Refusal{"UpgradeOutOfRange", WithNodes(R"("actions": [{"t": 1, "upgrade": [5, "BLUE"]}])"),
                "s.json: actions[0].upgrade[0]: node 5 is out of range (the map has 2 nodes)"},
        Refusal{"NegativeActionTime", WithNodes(R"("actions": [{"t": -0.5, "send": [0, 1]}])"),
                "s.json: actions[0].t: must not be negative"},
        Refusal{"TouchOnABareMap", WithNodes(R"("actions": [{"t": 1, "tap": 0}])"),
                "s.json: actions[0]: touches need a scene run (\"scene\" or \"boot\")"},
        Refusal{"BotOptionOnABareMap", WithNodes(R"("bot": false)"),
                "s.json: bot: needs a scene run (\"scene\" or \"boot\")"},
        Refusal{"SceneInAnotherCase", R"({"scene": "level_01"})",
                "s.json: scene: no scene 'level_01'; did you mean Level_01?"},
        Refusal{"SceneOneLetterOff", R"({"scene": "Tutoral"})",
                "s.json: scene: no scene 'Tutoral'; did you mean Tutorial?"},
        Refusal{"ActionAfterTheDuration",
                WithNodes(R"("duration": 5, "actions": [{"t": 1, "send": [0, 1]}, {"t": 7, "send": [1, 0]}])"),
                "s.json: actions[1].t: 7 s is after the scenario's duration (5 s), so it would never run"},
        Refusal{"ActionAfterTheDefaultDuration", R"({"scene": "Level_01", "actions": [{"t": 61, "tap": 0}]})",
                "s.json: actions[0].t: 61 s is after the scenario's duration (60 s), so it would never run"},
        Refusal{"UnknownScene", R"({"scene": "Castle"})", "s.json: scene: no scene 'Castle'; the scenes are " + SCENES},
        // One letter from Level_01 and from Level_10 to Level_17 alike: no guess.
        Refusal{"SceneAsNearToSeveral", R"({"scene": "Level_1"})",
                "s.json: scene: no scene 'Level_1'; the scenes are " + SCENES},
        Refusal{"SceneNotAName", R"({"scene": 1})", "s.json: scene: must be the name of a scene of the game"},
        Refusal{"SceneAndBoot", R"({"scene": "Level_01", "boot": true})",
                "s.json: names both \"scene\" and \"boot\"; give one"},
        Refusal{"BootNotAFlag", R"({"boot": "yes"})", "s.json: boot: must be true or false"},
        Refusal{"SceneWithALayout", R"({"scene": "Level_01", "level": "test_duel"})",
                "s.json: level: a scene run plays the game's own levels and settings"},
        Refusal{"SceneWithSettings", R"({"boot": true, "settings": {}})",
                "s.json: settings: a scene run plays the game's own levels and settings"},
        Refusal{"UnknownPlayer", R"({"scene": "Level_01", "player": "robot"})",
                "s.json: player: must be \"idle\" or \"auto\""},
        Refusal{"DragOfOneNode", R"({"scene": "Level_01", "actions": [{"t": 1, "drag": [0]}]})",
                "s.json: actions[0].drag: must be [FROM, ..., TO], at least two node indices"},
        Refusal{"CancelledTap", R"({"scene": "Level_01", "actions": [{"t": 1, "tap": 0, "cancelled": true}]})",
                "s.json: actions[0].cancelled: applies only to a \"drag\""},
        Refusal{"CancelledNotABool", R"({"scene": "Level_01", "actions": [{"t": 1, "drag": [0, 1], "cancelled": 1}]})",
                "s.json: actions[0].cancelled: must be true or false"},
        Refusal{"HeldTap", R"({"scene": "Level_01", "actions": [{"t": 1, "tap": 0, "held": true}]})",
                "s.json: actions[0].held: applies only to a \"drag\""},
        Refusal{"HeldAndCancelled",
                R"({"scene": "Level_01", "actions": [{"t": 1, "drag": [0, 1], "held": true, "cancelled": true}]})",
                "s.json: actions[0].held: cannot go with \"cancelled\": a held finger is neither lifted nor cancelled"},
        Refusal{"DragNegativeNode", R"({"scene": "Level_01", "actions": [{"t": 1, "drag": [0, -2]}]})",
                "s.json: actions[0].drag[1]: must be a node index (a whole number from 0)"},
        Refusal{"TapNotANode", R"({"scene": "Level_01", "actions": [{"t": 1, "tap": "first"}]})",
                "s.json: actions[0].tap: must be a node index (a whole number)"},
        Refusal{
            "PressUnknownButton", R"({"scene": "Level_01", "actions": [{"t": 1, "press": "jump"}]})",
            "s.json: actions[0].press: must be one of \"continue\", \"restart\", \"mainmenu\", \"pause\", \"resume\", "
            "\"confirm\", \"stay\", \"levels\", \"settings\", \"play\", \"sound\", \"music\", \"vibration\", \"difficulty\", "
            "\"palette\", \"speed\", \"back\", \"skiptutorial\", \"share\", \"level:N\""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Uses one path twice, first with broken content and then with the file removed, so the two
// messages can be compared against the same name.
TEST(ScenarioLoaderTest, AFileThatIsNotJsonOrMissingIsRefusedWithItsName) {
    const Testing::TempDirectory directory("hexclash-scenario-loader");
    const auto file = directory.Path() / "broken.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // opens the file. The list and the object are both left open, which makes the JSON invalid.
    std::ofstream(file) << "{\"map\": [";
    try {
        ScenarioLoader::Load(file);
        ADD_FAILURE() << "a broken file was accepted";
    } catch (const ScenarioError& error) {
        // Checks only how the message begins: the file and the loader's own words. The rest comes
        // from the JSON library and may change with it.
        EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": not valid JSON: ", 0), 0u) << error.what();
    }
    std::filesystem::remove(file);
    // The inner catch checks the text, and its rethrow lets EXPECT_THROW see the type. Without the
    // rethrow the exception would end there and the test would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                ScenarioLoader::Load(file);
            } catch (const ScenarioError& error) {
                EXPECT_EQ(std::string(error.what()), file.string() + ": cannot be read");
                throw;
            }
        },
        ScenarioError);
}

// Loading works for a caller that already has a world running, so it must neither leave another
// world as the current one nor write into the caller's log.
TEST(ScenarioLoaderTest, ReadingLeavesTheCallersWorldAndItsLogAlone) {
    Engine::World world;
    // Echo is turned off to keep the test's output quiet, while the capture still collects what is
    // logged to this world.
    world.GetLogger().SetEcho(false);
    world.GetLogger().StartCapture();
    // An unknown config field is a mistake the loader has something to say about. The complaint
    // has to arrive as the exception, not as a line in the captured log.
    EXPECT_THROW(Read(std::string(TWO_NODES) + R"(, "config": {"Unknown": 1})"), ScenarioError);
    // Compares addresses: the current world must be this very object after the refusal, even
    // though loading was broken off by an exception.
    EXPECT_EQ(&Engine::World::Current(), &world);
    EXPECT_TRUE(world.GetLogger().Captured().empty());
}

}  // namespace
