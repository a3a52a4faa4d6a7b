// `hexclash sim` end to end through the built program: traces to a file and to standard output,
// the command line over the scenario, the summary, and one line with status 2 for bad input.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Kept unquoted because the summary prints the path back as it was given; command lines wrap it in
// Quoted.
const std::string DUEL = std::string(HEXCLASH_TEST_DATA) + "/scenarios/duel.json";

using Outcome = Testing::ProgramOutcome;
using Testing::Quoted;
using Testing::ReadFile;

// A line that is not JSON, even a blank one, makes parse throw and fails the test, so reading a
// trace this way also checks that nothing else was written among its lines.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The trace's line that sets out the map.
nlohmann::json MapOf(const std::string& trace) {
    for (const nlohmann::json& line : JsonLines(trace))
        if (line["ev"] == "init") return line;
    // Without an "init" line the result is null. Asking it for "nodes" then gives a size of 0, so
    // the callers' size checks fail plainly instead of throwing.
    return {};
}

// Counts line ends, not pieces of text: "a\n" is 1, but "a" without its line end is 0. The
// one-line checks therefore also demand that the message is terminated.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Gives each test a temporary directory of its own, which Hexclash hands to the program's run and
// Write fills. Files of the same name, such as bad.json, thus never meet between tests.
class SimCommandTest : public ::testing::Test {
protected:
    Outcome Hexclash(const std::string& arguments) const { return Testing::RunHexclash(arguments, _dir); }

    // Binary mode keeps the text byte for byte. The stream is a temporary, closed at the end of
    // its statement, so the file is complete before the program starts. Folders in the name must
    // already exist, since a stream does not create them.
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = _dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Must stay declared before _dir, which is initialised from it; members are set up in order of
    // declaration.
    Testing::TempDirectory _temp{"hexclash-sim"};
    fs::path _dir = _temp.Path();
};

// With the trace sent to a file, standard output is free for the summary, which is why the winner
// is looked for there.
TEST_F(SimCommandTest, WritesTheTraceToAFile) {
    const fs::path trace = _dir / "trace.jsonl";
    const Outcome run = Hexclash("sim --scenario " + Quoted(DUEL) + " --trace " + Quoted(trace));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("winner: "), std::string::npos) << run.out;
    const auto lines = JsonLines(ReadFile(trace));
    // Stops the test here if the trace is too short, because front() and back() on an empty vector
    // are undefined.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front()["ev"], "init");
    EXPECT_EQ(lines.front()["nodes"].size(), 2u);
    EXPECT_EQ(lines.back()["ev"], "end");
    EXPECT_EQ(lines.back()["frame"], 720);  // the file's 12 s at the default 1/60 s
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const nlohmann::json& l) { return l["ev"] == "launch"; }));
}

// Both the step and the length are replaced: 2 s at 0.1 s a step makes 20 frames, where the file
// alone gives 720. Parsing the whole of standard output also shows that no summary is mixed into
// the trace.
TEST_F(SimCommandTest, TheCommandLineOverridesTheScenario) {
    const Outcome run = Hexclash("sim --scenario " + Quoted(DUEL) + " --trace - --dt 0.1 --duration 2 --seed 9");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = JsonLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["ev"], "end");
    EXPECT_EQ(lines.back()["frame"], 20);
    // Compares within four units in the last place, which leaves room for rounding, as 0.1 has no
    // exact binary form.
    EXPECT_DOUBLE_EQ(lines.back()["t"].get<double>(), 2.0);
}

// What is piped on from standard output parses as JSON; the summary goes to standard error.
TEST_F(SimCommandTest, StatisticsOnStandardOutputAreJsonAlone) {
    const Outcome run = Hexclash("sim --scenario " + Quoted(DUEL) + " --duration 3 --stats -");
    ASSERT_EQ(run.status, 0) << run.err;
    // Parsing the whole output as one document fails if anything follows the JSON. The 180 frames
    // are 3 s at the default sixtieth of a second.
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 180) << run.out;
    EXPECT_NE(run.err.find("winner: none"), std::string::npos) << run.err;
}

// Neither --trace nor --stats claims standard output here, so the summary goes there and not to
// standard error. The texts are matched exactly, down to the column spacing of the node table, so
// a change to the summary's layout has to be made here too.
TEST_F(SimCommandTest, WithoutATraceItPrintsASummary) {
    const Outcome run = Hexclash("sim --scenario " + Quoted(DUEL) + " --duration 3");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(DUEL + ": 180 frames, 3.00 s of game time (seed 7"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("winner: none"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("node   1  RED"), std::string::npos) << run.out;
}

// One row of the table of refused inputs. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct BadInput {
    const char* name;
    std::string scenario;   // written to bad.json; empty: use the duel scenario
    std::string arguments;  // after "sim"; BAD stands for the written scenario
    std::string expected;   // found in the one line on standard error
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one SimCommandTest already has.
class SimCommandBadInputTest : public SimCommandTest, public ::testing::WithParamInterface<BadInput> {};

// Runs the program on one row and expects status 2, a single line on standard error holding the
// expected text, and nothing on standard output. An empty scenario falls back to the duel, so
// "--scenario BAD --dt 0" tests the flag against a file that is itself good.
TEST_P(SimCommandBadInputTest, ExitsWithStatusTwoAndOneLine) {
    const BadInput& input = GetParam();
    const fs::path scenario = input.scenario.empty() ? fs::path(DUEL) : Write("bad.json", input.scenario);
    std::string arguments = input.arguments;
    // Replaces the first BAD only, 3 being its length. Rows without it, such as "--scene Castle",
    // pass unchanged. The path is put in at run time because the temporary directory is not known
    // when the table is built.
    if (const auto at = arguments.find("BAD"); at != std::string::npos) arguments.replace(at, 3, Quoted(scenario));
    const Outcome run = Hexclash("sim " + arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(input.expected), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// Each row should break one thing, so that its message cannot come from another check. The
// expected text is a part of the message and, for faults inside a document, includes the path to
// the value: actions[0].send[1] is the second number of the first action's "send", the 9 on a map
// whose nodes are 0 and 1. In ActionAfterTheDuration the action at 1 s is within the 5 s and the
// one at 7 s is not, hence actions[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, SimCommandBadInputTest,
    ::testing::Values(
        BadInput{"UnknownField", R"({"level": "test_duel", "speed": 2})", "--scenario BAD",
                 "bad.json: speed: unknown field"},
        BadInput{"IndexOutOfRange", R"({"level": "test_duel", "actions": [{"t": 1, "send": [0, 9]}]})",
                 "--scenario BAD", "actions[0].send[1]: node 9 is out of range (the map has 2 nodes)"},
        BadInput{"UnknownLevelName", R"({"level": "test_duel", "actions": [{"t": 1, "upgrade": [0, "ORANGE"]}]})",
                 "--scenario BAD", "actions[0].upgrade[1]: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        BadInput{"NotJson", "{", "--scenario BAD", "bad.json: not valid JSON"},
        BadInput{"NumberBeyondADouble", R"({"level": "test_duel", "seed": 1e9999})", "--scenario BAD",
                 "bad.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        BadInput{"MissingFile", "", "--scenario /nonexistent/hexclash.json",
                 "/nonexistent/hexclash.json: cannot be read"},
        BadInput{"MapCannotStart", R"({"level": "test_duel"})", "--scenario BAD", "the map cannot be set up"},
        BadInput{"ZeroDt", "", "--scenario BAD --dt 0", "--dt"},
        BadInput{"TextDuration", "", "--scenario BAD --duration soon", "--duration"},
        BadInput{"NoScenario", "", "", "needs --scenario FILE or --scene NAME"},
        BadInput{"UnknownScene", "", "--scene Castle", "--scene Castle: scene: no scene 'Castle'; the scenes are Boot"},
        BadInput{"SceneInAnotherCase", "", "--scene level_01",
                 "--scene level_01: scene: no scene 'level_01'; did you mean Level_01?"},
        BadInput{
            "ActionAfterTheDuration",
            R"({"level": "test_duel", "duration": 5, "actions": [{"t": 1, "send": [0, 1]}, {"t": 7, "send": [1, 0]}]})",
            "--scenario BAD",
            "bad.json: actions[1].t: 7 s is after the scenario's duration (5 s), so it would never run"},
        BadInput{"ScenarioAndScene", "", "--scenario BAD --scene Level_01", "excludes"},
        BadInput{"UnknownPlayer", "", "--scene Level_01 --player robot", "--player"},
        BadInput{"PlayerOnABareMap", "", "--scenario BAD --player auto", "--player needs a scene run"},
        BadInput{"UnknownProfile", "", "--scene Level_01 --player auto --profile expert", "--profile: expert"},
        BadInput{"ProfileWithoutTheAutoplayer", "", "--scene Level_01 --profile novice",
                 "--profile needs the autoplayer (--player auto)"},
        BadInput{"DataDirectoryOnABareMap", "", "--scenario BAD --data-dir /tmp", "--data-dir needs a scene run"},
        BadInput{"UnknownFlag", "", "--scenario BAD --speed 3", "--speed"},
        BadInput{"DirectoryAsScenario", "", "--scenario " + std::string(HEXCLASH_TEST_DATA),
                 std::string(HEXCLASH_TEST_DATA) + ": is a directory, not a file"},
        // Deep enough to overflow the stack when the document is copied, were it taken in.
        BadInput{"DeepNesting", R"({"map": )" + std::string(300000, '[') + std::string(300000, ']') + "}",
                 "--scenario BAD", "bad.json: nests deeper than 64 levels"},
        BadInput{"ConfigWithoutRaceColours",
                 R"({"level": "test_duel", "config": {"MapSettings": {"NodeSettings": {"RaceSettings": []}}}})",
                 "--scenario BAD", "bad.json: config: MapSettings.NodeSettings.RaceSettings: has no entry for BLUE"},
        BadInput{"AssetsWithoutALevelList", "", "--scene Level_01 --assets " + std::string(HEXCLASH_TEST_DATA) + "/scenarios",
                 "--assets " + std::string(HEXCLASH_TEST_DATA) + "/scenarios: "},
        BadInput{"AssetsWithAReplay", "", "--replay BAD --assets " + std::string(HEXCLASH_TEST_DATA) + "/classic",
                 "--replay excludes --assets"},
        BadInput{"PlayerAndBotOfOneRace", R"({"level": "test_duel", "settings": {"PlayerRace": "RED"}})",
                 "--scenario BAD", "bad.json: settings: AIRace: must differ from PlayerRace (both are RED)"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// No --duration is given, so the run is expected to end by a win. The preferences file must turn
// up in the folder passed as --data-dir.
TEST_F(SimCommandTest, ASceneRunWithTheAutoplayerWritesItsStatisticsAndKeepsItsPreferences) {
    const fs::path stats = _dir / "stats.json";
    const Outcome run = Hexclash("sim --scene Level_01 --player auto --stats " + Quoted(stats) + " --data-dir " +
                                 Quoted(_dir / "data"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level Level_01: player BLUE, winner BLUE"), std::string::npos) << run.out;
    const auto json = nlohmann::json::parse(ReadFile(stats));
    EXPECT_EQ(json["result"], "win");
    EXPECT_GT(json["frames"].get<int>(), 0);
    // The samples are parallel columns, one entry a sampling time, so the times and a race's unit
    // counts must be equally long.
    EXPECT_EQ(json["samples"]["t"].size(), json["samples"]["units"]["BLUE"].size());
    // The bot concedes once plainly beaten: few of its nodes are left.
    EXPECT_LT(json["samples"]["nodes"]["RED"].back(), json["samples"]["nodes"]["BLUE"].back());
    EXPECT_TRUE(fs::exists(_dir / "data" / "prefs.sqlite3"));
}

// A folder of levels alone (no config/ of its own) plays its layouts by the game's configuration,
// in scene runs and in a scenario's "level", and a scenario's test layout it lacks is the game's.
TEST_F(SimCommandTest, AnAssetsFolderPlaysItsOwnLayouts) {
    // The copy is recursive to bring the levels folder along, and it leaves the shared test data
    // untouched while a level is overwritten below.
    const fs::path assets = _dir / "assets";
    fs::copy(fs::path(HEXCLASH_TEST_DATA) / "classic", assets, fs::copy_options::recursive);
    // Three nodes in a row, the middle one without an owner. The count tells this layout from the
    // duel's, which has two.
    Write("assets/levels/Level1.json", R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 1, "r": 0},
                                                    {"q": 2, "r": 0, "owner": "RED"}]})");
    // Carries start levels for BLUE, RED and the ownerless node, NONE. A bare {"level":
    // "test_duel"} is refused among the bad inputs because its map cannot be set up.
    const fs::path ownLevel = Write("own.json", R"({"level": "Level1", "settings": {"LevelNodeStatsSettings":
        {"RaceStartLevels": [{"Type": "NONE", "StartLevel": "BASE"}, {"Type": "BLUE", "StartLevel": "SIMPLE"},
                             {"Type": "RED", "StartLevel": "SIMPLE"}]}}})");
    const std::string options = " --duration 1 --trace - --assets " + Quoted(assets);
    // The same folder is reached by two routes, a scene and a scenario's "level", and both must
    // report the three nodes written above.
    for (const std::string& run : {std::string("--scene Level_01"), "--scenario " + Quoted(ownLevel)}) {
        const Outcome played = Hexclash("sim " + run + options);
        ASSERT_EQ(played.status, 0) << run << ": " << played.err;
        EXPECT_EQ(MapOf(played.out)["nodes"].size(), 3u) << run;
    }
    // Run with the same folder, the duel still has two nodes, so its layout was not taken from the
    // level written above.
    const Outcome duel = Hexclash("sim --scenario " + Quoted(DUEL) + options);
    ASSERT_EQ(duel.status, 0) << duel.err;
    EXPECT_EQ(MapOf(duel.out)["nodes"].size(), 2u);
}

// A kind the game does not know, in a level of the folder, is one line naming the file and the node.
TEST_F(SimCommandTest, AnUnknownNodeKindNamesTheFileAndTheNode) {
    const fs::path assets = _dir / "assets";
    fs::copy(fs::path(HEXCLASH_TEST_DATA) / "kinds", assets, fs::copy_options::recursive);
    // The first node names no kind and is accepted; the second holds the unknown one, so the
    // message must say nodes[1], counted from zero.
    const fs::path level = Write("assets/levels/Kinds.json", R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"},
                                                              {"q": 0, "r": 1, "type": "CASTLE", "owner": "RED"}]})");
    const Outcome run = Hexclash("sim --scene Kinds --duration 1 --assets " + Quoted(assets));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(level.string() + ": nodes[1].type: must be one of BUILD, TRANSIT, TOWER, FORGE, SHIELD"),
              std::string::npos)
        << run.err;
}

// The seed of -4 makes the scenario invalid. The file named by --trace must keep its old text, so
// a refused run does not cost the user an earlier result.
TEST_F(SimCommandTest, ABadScenarioLeavesAnEarlierTraceAsItWas) {
    const fs::path trace = Write("trace.jsonl", "earlier trace\n");
    const fs::path bad = Write("bad.json", R"({"level": "test_duel", "seed": -4})");
    const Outcome run = Hexclash("sim --scenario " + Quoted(bad) + " --trace " + Quoted(trace));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ReadFile(trace), "earlier trace\n");
}

// Works on a copy of the duel, so the shared test data is not at risk if the check ever breaks.
// Comparing the copy with the original afterwards shows that it was neither emptied nor replaced.
TEST_F(SimCommandTest, TheTraceNeverOverwritesTheScenario) {
    const fs::path scenario = Write("duel.json", ReadFile(DUEL));
    const Outcome run = Hexclash("sim --scenario " + Quoted(scenario) + " --trace " + Quoted(scenario));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is the scenario file itself"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(scenario), ReadFile(DUEL));
}

}  // namespace
