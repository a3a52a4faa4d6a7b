// `sim --snapshot-out FILE --at T` and `sim --snapshot FILE`: a battle restored from a snapshot
// traces, after the snapshot's frame, exactly what the battle never interrupted traced; a damaged
// file, one of another version or one whose battle is not the one written is refused with one line
// naming what is wrong.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Testing::Quoted;

// Defined ahead of the suites below, whose parameter lists build their scenario and asset paths
// from it.
const std::string DATA = HEXCLASH_TEST_DATA;

struct RestoreCase {
    const char* Name;
    std::string Run;  // the sim arguments of the battle
    // Seconds into the battle, passed to --at; the snapshot's own time may be this or a little
    // later.
    double At;
};

// The lines of `trace` stamped after `frame`.
std::string LinesAfter(const std::string& trace, long long frame) {
    // Every line has to be a JSON object with a whole-number "frame", since a blank or cut line
    // would throw here. The comparison is strict, so lines of the snapshot's own frame are left
    // out.
    std::istringstream in(trace);
    std::string after;
    // getline drops the line break and the loop puts it back, so the result can be compared with a
    // trace file byte for byte.
    for (std::string line; std::getline(in, line);)
        if (nlohmann::json::parse(line)["frame"].get<long long>() > frame) after += line + "\n";
    return after;
}

// Holds what both suites share: running the program and naming files in a temporary directory. It
// takes no parameter itself, so each derived suite can add its own case type.
class BattleSnapshotTest : public ::testing::Test {
protected:
    Testing::ProgramOutcome Hexclash(const std::string& arguments) const { return Testing::RunHexclash(arguments, _dir); }

    fs::path File(const std::string& name) const { return _dir / name; }

    // Must stay declared before _dir, which is initialised from it; members are initialised in
    // declaration order.
    Testing::TempDirectory _temp{"hexclash-snapshot"};
    fs::path _dir = _temp.Path();
};

class BattleRestoreTest : public BattleSnapshotTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BattleRestoreTest, TheRestoredBattleTracesWhatTheUninterruptedOneTracedAfterTheSnapshot) {
    const RestoreCase& battle = GetParam();
    ASSERT_EQ(Hexclash("sim " + battle.Run + " --trace " + Quoted(File("whole.jsonl"))).status, 0);
    // The same battle arguments as the run above, so that the two runs differ only in what they
    // write out.
    const auto written = Hexclash("sim " + battle.Run + " --snapshot-out " + Quoted(File("battle.snapshot")) +
                                  " --at " + std::to_string(battle.At));
    ASSERT_EQ(written.status, 0) << written.err;
    // No scenario, scene, seed or duration is passed here, so the battle has to come entirely from
    // the snapshot file.
    const auto restored =
        Hexclash("sim --snapshot " + Quoted(File("battle.snapshot")) + " --trace " + Quoted(File("after.jsonl")));
    ASSERT_EQ(restored.status, 0) << restored.err;

    const auto snapshot = nlohmann::json::parse(Testing::ReadFile(File("battle.snapshot")));
    // The whole trace is cut at the frame the snapshot records rather than at one worked out from
    // At, because the snapshot falls on a frame at or after that time.
    const long long frame = snapshot["frame"].get<long long>();
    EXPECT_GE(snapshot["time"].get<double>(), battle.At);
    const std::string after = Testing::ReadFile(File("after.jsonl"));
    // Without this check, a snapshot taken after the last event would let two empty traces pass as
    // equal.
    EXPECT_NE(after.find("\"ev\":\"land\""), std::string::npos) << "the battle goes on after the snapshot";
    EXPECT_EQ(after, LinesAfter(Testing::ReadFile(File("whole.jsonl")), frame));
}

// One battle comes from a scenario file and two are scenes played by the autoplayer, with the
// snapshot taken early in one and late in the other.
INSTANTIATE_TEST_SUITE_P(
    Battles, BattleRestoreTest,
    ::testing::Values(RestoreCase{"Duel", "--scenario " + Quoted(DATA + "/scenarios/duel.json"), 2.0},
                      RestoreCase{"Level_05", "--assets " + Quoted(DATA + "/classic") +
                                                  " --scene Level_05 --player auto --seed 3 --duration 150",
                                  20.0},
                      RestoreCase{"Level_12", "--assets " + Quoted(DATA + "/classic") +
                                                  " --scene Level_12 --player auto --difficulty hard --duration 200",
                                  75.5}),
    [](const auto& info) { return std::string(info.param.Name); });

struct DamageCase {
    const char* Name;
    // What is made of a good snapshot's text.
    std::string (*Damage)(const std::string& good);
    // A fragment looked for anywhere in the error output, so the rest of the message may change
    // freely.
    const char* Said;
};

// Damages one field and leaves the text valid JSON, so a refusal comes from the field's value and
// not from parsing.
std::string Edited(const std::string& good, void (*edit)(nlohmann::json&)) {
    nlohmann::json document = nlohmann::json::parse(good);
    edit(document);
    return document.dump();
}

class BattleSnapshotDamageTest : public BattleSnapshotTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BattleSnapshotDamageTest, IsRefusedWithOneLineNamingWhatIsWrong) {
    const std::string duel = Quoted(DATA + "/scenarios/duel.json");
    ASSERT_EQ(Hexclash("sim --scenario " + duel + " --snapshot-out " + Quoted(File("good")) + " --at 1").status, 0);
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the program reads it.
    std::ofstream(File("bad"), std::ios::binary) << GetParam().Damage(Testing::ReadFile(File("good")));
    const auto refused = Hexclash("sim --snapshot " + Quoted(File("bad")) + " --trace " + Quoted(File("t.jsonl")));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(GetParam().Said), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(File("bad").string()), std::string::npos) << refused.err;
    // Exactly one line break means a single finished line, with no second message after it.
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    // The refusal has to come before the trace file is created, so a failed restore leaves no
    // empty trace behind.
    EXPECT_FALSE(fs::exists(File("t.jsonl")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BattleSnapshotDamageTest,
    ::testing::Values(
        DamageCase{"Cut", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "not JSON"},
        DamageCase{"AnotherFile", [](const std::string&) { return std::string("{\"nodes\": []}"); },
                   "not a battle snapshot"},
        DamageCase{"OtherVersion",
                   [](const std::string& good) {
                       return Edited(good, [](nlohmann::json& d) { d["version"] = 2; });
                   },
                   "of version 2; this game reads version 1"},
        DamageCase{"NegativeUnits",
                   [](const std::string& good) {
                       return Edited(good, [](nlohmann::json& d) { d["nodes"][1]["units"] = -4; });
                   },
                   "\"units\" of node 1 must be a whole number"},
        DamageCase{"NoRun",
                   [](const std::string& good) {
                       // "run" stays an object but is emptied, so the refusal is about its
                       // contents and not about a missing key.
                       return Edited(good, [](nlohmann::json& d) { d["run"] = nlohmann::json::object(); });
                   },
                   "names no scenario and no scene"},
        DamageCase{"AnotherBattle",
                   [](const std::string& good) {
                       // Unlike -4 above, 77 is a well-formed count, so this case gets as far as
                       // the comparison with the battle and is refused there.
                       return Edited(good, [](nlohmann::json& d) { d["nodes"][0]["units"] = 77; });
                   },
                   "not the one written: node 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
