// The rules between configuration records, checked when the files load: the game's own assets
// with one list broken at a time are refused naming the file, the list and what is missing or
// repeated (or the start units no node can hold), a race table that cannot seat a level is
// refused naming its row, a level whose sides or start owners are no playing races of the table is
// refused naming the level's field or the layout's node, and an assets folder whose levels start
// nodes at a level the unit thresholds lack is refused naming both files.
#include "Scenes/GameContent.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/Scene/ScenesDataConfigLoader.h"
#include "TempDirectory.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Services::Data::ConfigError;
using Services::Data::ConfigLoader;

// Drops the entries of the list at `pointer` whose `key` field is `value`.
void Drop(json& document, const std::string& pointer, const std::string& key, const std::string& value) {
    // The reference points into the caller's document, so the erase below edits it in place. The
    // pointer is resolved from whatever value is passed in, which lets a caller hand over one race
    // entry and a path relative to it.
    json& list = document[json::json_pointer(pointer)];
    // Removes every match and keeps the order of the rest, which matters because refusals name
    // entries by index. Each entry must have the key: entry is const here, so a missing field is
    // not created on lookup. A value that matches nothing leaves the list as it was.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const json& entry) { return entry[key] == value; }),
               list.end());
}

// One way to break the configuration and the refusal it must cause. The name becomes part of the
// test's name, so it may hold only letters and digits.
struct BrokenConfig {
    const char* name;
    // Receives both parsed files, because some rules span them: a race in the table of one file
    // needs units in the other. A case leaves the document it does not touch unnamed.
    std::function<void(json& gameProcess, json& characterStuff)> breakIt;
    std::string file;      // the file named first in the message
    std::string expected;  // what follows the file's name
};

class ConfigRulesTest : public testing::TestWithParam<BrokenConfig> {
protected:
    void SetUp() override { _world.GetLogger().StartCapture(); }

    // Parses the file anew on each call and returns its own copy, so a case can change it freely
    // without touching the game's assets or another case.
    static json Shipped(const char* file) {
        return ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / file);
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // scratch folder and outlives it.
    Engine::World _world;
    Testing::TempDirectory _scratch{"hexclash_rules"};
    // Initialised from _scratch, so it has to stay declared after it.
    const fs::path _dir = _scratch.Path();
};

// Starts from the shipped files, applies one break, writes both files to the scratch folder and
// loads that folder. Since everything else is as shipped, the refusal can be put down to that
// break.
TEST_P(ConfigRulesTest, TheBrokenRuleIsRefusedAtLoadNamingFileAndList) {
    json gameProcess = Shipped(ConfigLoader::GAME_PROCESS_FILE);
    json characterStuff = Shipped(ConfigLoader::CHARACTER_STUFF_FILE);
    GetParam().breakIt(gameProcess, characterStuff);
    // The stream is a temporary that is destroyed at the end of the statement, which flushes and
    // closes the file before the loader opens it. Giving it a name would leave text in its buffer
    // during the load.
    std::ofstream(_dir / ConfigLoader::GAME_PROCESS_FILE) << gameProcess.dump();
    std::ofstream(_dir / ConfigLoader::CHARACTER_STUFF_FILE) << characterStuff.dump();
    try {
        ConfigLoader::LoadGameProcessConfig(_dir);
        // Reached only when the load returns normally. An exception of another type is not caught
        // below and fails the test through the framework.
        ADD_FAILURE() << "the broken configuration loaded";
    } catch (const ConfigError& error) {
        // The whole message is compared, not a part of it. This loader names the file by its full
        // path, so the scratch folder is put in front of the expected file name.
        EXPECT_EQ(std::string(error.what()), (_dir / GetParam().file).string() + ": " + GetParam().expected);
    }
}

// The indexes in these messages come from the shipped files. The race table has five rows, so the
// pushed NONE row is reported as Races[5], and copying row 3 repeats GREEN. Likewise, 50 is the
// largest shipped MaxUnitsAmount. Adding or reordering shipped entries means updating these cases.
// A list missing several entries reports just one: emptying RaceSettings gives the message for
// BLUE alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigRulesTest,
    testing::Values(
        BrokenConfig{"RaceTableWithNone",
                     [](json& g, json&) { g["Races"].push_back({{"Race", "NONE"}, {"Name", "Nobody"}}); },
                     ConfigLoader::GAME_PROCESS_FILE, "Races[5]: NONE marks an unowned node and is no race of the table"},
        BrokenConfig{"RaceTableListsARaceTwice", [](json& g, json&) { g["Races"].push_back(g["Races"][3]); },
                     ConfigLoader::GAME_PROCESS_FILE, "Races: lists GREEN twice"},
        BrokenConfig{"RaceWithoutName", [](json& g, json&) { g["Races"][4]["Name"] = ""; },
                     ConfigLoader::GAME_PROCESS_FILE, "Races[4].Name: must not be empty"},
        BrokenConfig{"OnePlayableRace",
                     [](json& g, json&) {
                         // The shipped table has four playable races and NEUTRAL. Taking away
                         // three leaves BLUE, and NEUTRAL is not counted, hence the 1 in the
                         // expected message.
                         for (const char* race : {"RED", "GREEN", "YELLOW"}) Drop(g, "/Races", "Race", race);
                     },
                     ConfigLoader::GAME_PROCESS_FILE, "Races: has 1 playable races; a level needs two at least"},
        BrokenConfig{"NewRaceWithoutHexColours",
                     [](json& g, json&) { Drop(g, "/MapSettings/NodeSettings/RaceSettings", "Race", "YELLOW"); },
                     ConfigLoader::GAME_PROCESS_FILE, "MapSettings.NodeSettings.RaceSettings: has no entry for YELLOW"},
        BrokenConfig{"NewRaceWithoutUnits", [](json&, json& c) { Drop(c, "/RaceCollection", "Type", "GREEN"); },
                     ConfigLoader::CHARACTER_STUFF_FILE, "RaceCollection: has no entry for GREEN"},
        BrokenConfig{"RaceColoursWithoutRed",
                     [](json& g, json&) { Drop(g, "/MapSettings/NodeSettings/RaceSettings", "Race", "RED"); },
                     ConfigLoader::GAME_PROCESS_FILE, "MapSettings.NodeSettings.RaceSettings: has no entry for RED"},
        BrokenConfig{
            "NoRaceColours", [](json& g, json&) { g["MapSettings"]["NodeSettings"]["RaceSettings"] = json::array(); },
            ConfigLoader::GAME_PROCESS_FILE, "MapSettings.NodeSettings.RaceSettings: has no entry for BLUE"},
        BrokenConfig{"RaceColoursTwice",
                     [](json& g, json&) {
                         // Must be a reference: plain auto would copy the list, and the duplicate
                         // would never reach the document.
                         auto& list = g["MapSettings"]["NodeSettings"]["RaceSettings"];
                         // Entry 1 is NEUTRAL in the shipped file, which is why the message names
                         // that race.
                         list.push_back(list[1]);
                     },
                     ConfigLoader::GAME_PROCESS_FILE, "MapSettings.NodeSettings.RaceSettings: lists NEUTRAL twice"},
        BrokenConfig{"OverlayWithoutBlue",
                     [](json& g, json&) { Drop(g, "/MapSettings/NodeUISettings", "Type", "BLUE"); },
                     ConfigLoader::GAME_PROCESS_FILE, "MapSettings.NodeUISettings: has no entry for BLUE"},
        BrokenConfig{
            "NoThresholds",
            [](json& g, json&) { g["MapSettings"]["NodeSettings"]["StatsConfig"]["Thresholds"] = json::array(); },
            ConfigLoader::GAME_PROCESS_FILE,
            "MapSettings.NodeSettings.StatsConfig.Thresholds: is empty; it needs an entry for BASE at least"},
        BrokenConfig{
            "ThresholdsWithAGap",
            [](json& g, json&) { Drop(g, "/MapSettings/NodeSettings/StatsConfig/Thresholds", "Level", "STRONG"); },
            ConfigLoader::GAME_PROCESS_FILE,
            "MapSettings.NodeSettings.StatsConfig.Thresholds: lists TOP but not every level below it"},
        BrokenConfig{"StartUnitsNoNodeCanHold", [](json& g, json&) { g["MapSettings"]["StartUnitCount"] = 2147483647; },
                     ConfigLoader::GAME_PROCESS_FILE,
                     "MapSettings.StartUnitCount: is 2147483647, more than any node holds (at most 50, the largest "
                     "MaxUnitsAmount of MapSettings.NodeSettings.StatsConfig.Thresholds)"},
        BrokenConfig{"PlayedEffectWithoutPool",
                     [](json& g, json&) { Drop(g, "/VfxSettings/VfxCollection", "Type", "DEFENCE"); },
                     ConfigLoader::GAME_PROCESS_FILE, "VfxSettings.VfxCollection: has no entry for DEFENCE"},
        BrokenConfig{"NoUnitsForBlue", [](json&, json& c) { Drop(c, "/RaceCollection", "Type", "BLUE"); },
                     ConfigLoader::CHARACTER_STUFF_FILE, "RaceCollection: has no entry for BLUE"},
        BrokenConfig{"NoUnitForALevelNodesReach",
                     [](json&, json& c) { Drop(c, "/RaceCollection/1/UnitArchetypeCollection", "Level", "TOP"); },
                     ConfigLoader::CHARACTER_STUFF_FILE,
                     "RaceCollection[1].UnitArchetypeCollection: has no unit for TOP, which nodes reach by the unit "
                     "thresholds"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nodes that never rise above STRONG need no units beyond it.
TEST(ConfigRulesLevelsTest, UnitsAreNeededOnlyUpToTheLevelsNodesReach) {
    Engine::World world;
    const Testing::TempDirectory scratch("hexclash_rules_reach");
    const fs::path& dir = scratch.Path();
    json gameProcess =
        ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::GAME_PROCESS_FILE);
    json characterStuff =
        ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::CHARACTER_STUFF_FILE);
    // The two lists are cut together. Dropping only the units would be refused, as the
    // NoUnitForALevelNodesReach case shows. Both levels lie above STRONG, so the thresholds left,
    // BASE to STRONG, have no gap.
    for (const char* level : {"ADVANCED", "TOP"}) {
        Drop(gameProcess, "/MapSettings/NodeSettings/StatsConfig/Thresholds", "Level", level);
        // Iterates by reference so that the units disappear from characterStuff itself. The path
        // is relative to the single race, so this works for any number of races.
        for (json& race : characterStuff["RaceCollection"]) Drop(race, "/UnitArchetypeCollection", "Level", level);
    }
    std::ofstream(dir / ConfigLoader::GAME_PROCESS_FILE) << gameProcess.dump();
    std::ofstream(dir / ConfigLoader::CHARACTER_STUFF_FILE) << characterStuff.dump();
    // StartUnitCount keeps its shipped value here, so the remaining thresholds must still offer a
    // MaxUnitsAmount that holds it.
    EXPECT_NO_THROW(ConfigLoader::LoadGameProcessConfig(dir));
    // The expectation above does not end the test when it fails, so the folder is removed after a
    // refused load too.
    fs::remove_all(dir);
}

struct StartLevelCase {
    const char* name;
    // Only filters the shipped thresholds: a level named here that the shipped file lacks is not
    // added.
    std::vector<std::string> thresholdLevels;  // the levels the configuration keeps
    // Pasted as it stands into the text of scenes.json, so it must be a complete JSON array.
    std::string levelStartLevels;              // RaceStartLevels of the one level of the list
    std::string tutorialStartLevels;           // and of the tutorial's settings
    std::string expected;                      // the refusal; empty: the folder loads
};

// An assets folder with the shipped configuration cut to some unit thresholds, a tutorial and one
// level over a duel map.
class StartLevelThresholdsTest : public testing::TestWithParam<StartLevelCase> {
protected:
    // Takes a path relative to the scratch folder. The parent folders are created first because an
    // output stream does not create them and would fail without throwing.
    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((_dir / file).parent_path());
        std::ofstream(_dir / file) << text;
    }

    Engine::World _world;
    Testing::TempDirectory _scratch{"hexclash_rules_start_levels"};
    const fs::path _dir = _scratch.Path();
};

// Loads a whole assets folder through GameContent and not just the configuration, because this
// rule compares start levels in scenes.json with thresholds in config/game_process.json.
TEST_P(StartLevelThresholdsTest, EveryLevelNodesStartAtHasItsThreshold) {
    const StartLevelCase& c = GetParam();
    json gameProcess =
        ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::GAME_PROCESS_FILE);
    // A reference into gameProcess, so the filtering below shows up in the document that is
    // written out.
    json& thresholds = gameProcess["MapSettings"]["NodeSettings"]["StatsConfig"]["Thresholds"];
    // Keeps an entry when its Level is among the case's thresholdLevels. With BASE and SIMPLE, the
    // entries for STRONG, ADVANCED and TOP go.
    thresholds.erase(std::remove_if(thresholds.begin(), thresholds.end(),
                                    [&](const json& entry) {
                                        return std::find(c.thresholdLevels.begin(), c.thresholdLevels.end(),
                                                         entry["Level"]) == c.thresholdLevels.end();
                                    }),
                     thresholds.end());
    // Cutting thresholds can lower the largest MaxUnitsAmount, and a start count above it is
    // refused by a rule of its own. A count of 1 keeps that refusal from hiding the one under
    // test.
    gameProcess["MapSettings"]["StartUnitCount"] = 1;
    Write("config/game_process.json", gameProcess.dump());
    // Has to follow the Write above, which creates the config folder; fs::copy does not create
    // missing parents. The units stay uncut, since units for levels that nodes cannot reach are
    // accepted.
    fs::copy(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::CHARACTER_STUFF_FILE,
             _dir / "config" / ConfigLoader::CHARACTER_STUFF_FILE);
    // The owners are BLUE and RED because the settings below leave out PlayerRace and AIRace,
    // whose defaults are those two races. An owner that no side plays would be refused for a
    // different reason.
    const char* duel = R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})";
    Write("levels/Tutorial.json", duel);
    Write("levels/Duel.json", duel);
    // The Layout value Duel selects levels/Duel.json. Each start-level list lands in its own
    // record, so a case can break the level while the tutorial stays valid, or the other way
    // round.
    Write("scenes.json",
          R"({"Scenes": [{"SceneName": "Level_01", "Layout": "Duel", "LevelSettings": {"LevelNodeStatsSettings": {"RaceStartLevels": )" +
              c.levelStartLevels + R"(}}}], "TestLevelSettings": {"LevelNodeStatsSettings": {"RaceStartLevels": )" +
              c.tutorialStartLevels + "}}}");
    try {
        Scenes::GameContent::Load(_dir);
        // If the load succeeds, the case must have expected no refusal. If it is refused although
        // the case expected none, the comparison in the handler fails and prints the message.
        EXPECT_EQ(c.expected, "") << "the folder loaded";
    } catch (const ConfigError& error) {
        // Compared without removing any folder, because this refusal names both files relative to
        // the assets folder.
        EXPECT_EQ(std::string(error.what()), c.expected);
    }
}

// In the first case RED starts at STRONG while only BASE and SIMPLE remain; RED is the second
// entry, hence RaceStartLevels[1]. In the second the level is fine and the tutorial's first entry
// is at fault, hence [0] under TestLevelSettings. In the last RED is listed twice: the first
// entry, SIMPLE, counts, and the TOP after it has no threshold yet causes no refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLevelThresholdsTest,
    testing::Values(
        StartLevelCase{"LevelStartsAboveTheThresholds",
                       {"BASE", "SIMPLE"},
                       R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "STRONG"}])",
                       R"([{"Type": "BLUE", "StartLevel": "BASE"}, {"Type": "RED", "StartLevel": "SIMPLE"}])",
                       "config/game_process.json: MapSettings.NodeSettings.StatsConfig.Thresholds: has no entry for "
                       "STRONG, at which RED's nodes start (scenes.json: "
                       "Scenes[0].LevelSettings.LevelNodeStatsSettings.RaceStartLevels[1])"},
        StartLevelCase{"OnlyBaseWhileTheTutorialStartsAtSimple",
                       {"BASE"},
                       R"([{"Type": "BLUE", "StartLevel": "BASE"}, {"Type": "RED", "StartLevel": "BASE"}])",
                       R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "BASE"}])",
                       "config/game_process.json: MapSettings.NodeSettings.StatsConfig.Thresholds: has no entry for "
                       "SIMPLE, at which BLUE's nodes start (scenes.json: "
                       "TestLevelSettings.LevelNodeStatsSettings.RaceStartLevels[0])"},
        StartLevelCase{"ALaterEntryOfTheSameRaceIsNeverRead",
                       {"BASE", "SIMPLE"},
                       R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "SIMPLE"},
                           {"Type": "RED", "StartLevel": "TOP"}])",
                       R"([{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "SIMPLE"}])", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct LevelRacesCase {
    const char* name;
    std::string layout;    // the level's layout file
    // Must be a JSON object, since the start levels are merged into it. A side left out takes its
    // default, BLUE for the player and RED for the bots. AIRace may be a single name or a list.
    std::string settings;  // its LevelSettings record
    std::vector<std::string> tableWithout;  // rows dropped from the shipped race table
    std::string expected;  // the refusal; empty: the folder loads
};

// An assets folder with the shipped configuration (its race table cut to some rows), a duel
// tutorial and one level: the level's sides and the owners its layout starts with are checked
// against the race table, naming the level's field or the layout's node.
class LevelRacesTest : public testing::TestWithParam<LevelRacesCase> {
protected:
    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((_dir / file).parent_path());
        std::ofstream(_dir / file) << text;
    }

    Engine::World _world;
    Testing::TempDirectory _scratch{"hexclash_rules_level_races"};
    const fs::path _dir = _scratch.Path();
};

// Only the race table, the layout and the level's sides vary. The tutorial and the start levels
// are the same valid ones in every case, so a refusal comes from what the case supplies.
TEST_P(LevelRacesTest, TheLevelsSidesAndStartOwnersAreRacesOfTheTable) {
    const LevelRacesCase& c = GetParam();
    json gameProcess =
        ConfigLoader::ReadJsonFile(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::GAME_PROCESS_FILE);
    // Only the row in Races goes; the race's colours, overlay and units stay behind. The expected
    // refusals concern the level, so these leftover entries must not stop the configuration from
    // loading.
    for (const std::string& race : c.tableWithout) Drop(gameProcess, "/Races", "Race", race);
    Write("config/game_process.json", gameProcess.dump());
    fs::copy(ConfigLoader::DefaultConfigDirectory() / ConfigLoader::CHARACTER_STUFF_FILE,
             _dir / "config" / ConfigLoader::CHARACTER_STUFF_FILE);
    Write("levels/Tutorial.json", R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})");
    Write("levels/Arena.json", c.layout);
    // Gives every race a start level, including those a case does not play, so that a missing or
    // unreachable one cannot be refused first. It is a bare key and value without outer braces,
    // which are added at both places that use it.
    const char* startLevels = R"("LevelNodeStatsSettings": {"RaceStartLevels": [{"Type": "NONE", "StartLevel": "BASE"},
        {"Type": "NEUTRAL", "StartLevel": "SIMPLE"}, {"Type": "BLUE", "StartLevel": "SIMPLE"},
        {"Type": "RED", "StartLevel": "SIMPLE"}, {"Type": "GREEN", "StartLevel": "SIMPLE"},
        {"Type": "YELLOW", "StartLevel": "SIMPLE"}]})";
    json settings = json::parse(c.settings);
    // Adds the start levels beside the sides the case has set. Keys already in settings stay,
    // unless one has the same name, which would be replaced whole.
    settings.update(json::parse(std::string("{") + startLevels + "}"));
    // The extra pair of braces around the scene makes Scenes a list with one object in it, which
    // is why the messages say Scenes[0].
    Write("scenes.json", json{{"Scenes", {{{"SceneName", "Level_01"}, {"Layout", "Arena"}, {"LevelSettings", settings}}}},
                              {"TestLevelSettings", json::parse(std::string("{") + startLevels + "}")}}
                             .dump());
    try {
        Scenes::GameContent::Load(_dir);
        EXPECT_EQ(c.expected, "") << "the folder loaded";
    } catch (const ConfigError& error) {
        // The level list's own reader names the file by its whole path.
        std::string message = error.what();
        // The trailing slash is part of the prefix, so what remains starts with the bare relative
        // name: "<folder>/scenes.json: Scenes[0]" becomes "scenes.json: Scenes[0]".
        const std::string folder = _dir.string() + "/";
        // Removes the folder only from the front. Messages that are relative already pass through
        // unchanged, so the cases can write every expected text in one form.
        if (message.starts_with(folder)) message.erase(0, folder.size());
        EXPECT_EQ(message, c.expected);
    }
}

// GREEN owns the fourth node, which is the nodes[3] in the refusals below. The NEUTRAL node before
// it is accepted although no side plays NEUTRAL, so unplayed owners are refused only for playable
// races.
constexpr const char* THREE_RACES =
    R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"},
                  {"q": 1, "r": 0, "owner": "NEUTRAL"}, {"q": 1, "r": 1, "owner": "GREEN"}]})";

// Several cases break two rules, which fixes the order of the checks. In SameRace, NoBot and
// BotRaceOutOfTheTable no side plays GREEN either, yet the sides are reported before the layout's
// owners. In StartOwnerOutOfTheTable GREEN has neither a row nor a side, and the missing row is
// reported. NEUTRAL and NONE get different messages as sides: NEUTRAL has a row but is not
// playable, while NONE has no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRacesTest,
    testing::Values(
        LevelRacesCase{"ThreeSidesLoad", THREE_RACES, R"({"PlayerRace": "BLUE", "AIRace": ["RED", "GREEN"]})", {}, ""},
        LevelRacesCase{"SameRace", THREE_RACES, R"({"PlayerRace": "RED", "AIRace": "RED"})", {},
                       "scenes.json: Scenes[0].LevelSettings.AIRace: must differ from PlayerRace (both are RED)"},
        LevelRacesCase{"BotTwice", THREE_RACES, R"({"AIRace": ["RED", "GREEN", "RED"]})", {},
                       "scenes.json: Scenes[0].LevelSettings.AIRace: lists RED twice"},
        LevelRacesCase{"NoBot", THREE_RACES, R"({"AIRace": []})", {},
                       "scenes.json: Scenes[0].LevelSettings.AIRace: must name at least one of NONE, NEUTRAL, RED, "
                       "BLUE, GREEN, YELLOW"},
        LevelRacesCase{"NeutralPlayer", THREE_RACES, R"({"PlayerRace": "NEUTRAL"})", {},
                       "scenes.json: Scenes[0].LevelSettings.PlayerRace: NEUTRAL plays for nobody "
                       "(config/game_process.json: Races); a side needs a playable race"},
        LevelRacesCase{"UnownedBot", THREE_RACES, R"({"AIRace": "NONE"})", {},
                       "scenes.json: Scenes[0].LevelSettings.AIRace: NONE has no row in the race table "
                       "(config/game_process.json: Races)"},
        LevelRacesCase{"BotRaceOutOfTheTable", THREE_RACES, R"({"AIRace": ["RED", "YELLOW"]})", {"YELLOW"},
                       "scenes.json: Scenes[0].LevelSettings.AIRace: YELLOW has no row in the race table "
                       "(config/game_process.json: Races)"},
        LevelRacesCase{"StartOwnerOutOfTheTable", THREE_RACES, R"({"AIRace": "RED"})", {"GREEN"},
                       "levels/Arena.json: nodes[3].owner: GREEN has no row in the race table "
                       "(config/game_process.json: Races)"},
        LevelRacesCase{"StartOwnerNoSidePlays", THREE_RACES, R"({"AIRace": "RED"})", {},
                       "levels/Arena.json: nodes[3].owner: GREEN starts here but no side plays it (scenes.json: "
                       "Scenes[0].LevelSettings names neither PlayerRace nor AIRace GREEN)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
