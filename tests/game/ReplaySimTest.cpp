// Replays through `hexclash sim`: a recorded run's replay gives its trace byte for byte, recording
// changes nothing of the run, and a replay file that cannot be played is refused with status 2 and
// one line naming it.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Outcome = Testing::ProgramOutcome;
using Testing::Quoted;
using Testing::ReadFile;

// gtest builds a new fixture for each test, so every test works in a temporary directory of its
// own and can reuse plain file names.
class ReplaySimTest : public ::testing::Test {
protected:
    // Gives back the exit status together with what the program wrote to its output and error
    // streams.
    Outcome Hexclash(const std::string& arguments) const { return Testing::RunHexclash(arguments, _dir); }
    fs::path File(const std::string& name) const { return _dir / name; }
    // A fresh data directory for each run, so none carries progress into the next.
    std::string DataDir(const std::string& name) const {
        // The result begins with a space so that it can be added straight to the end of a command
        // line.
        fs::create_directories(_dir / name);
        return " --data-dir " + Quoted((_dir / name).string());
    }

    // Has to stay declared before _dir: members are initialised in the order of their declaration,
    // and _dir takes its path from this one.
    Testing::TempDirectory _temp{"hexclash-replay"};
    fs::path _dir = _temp.Path();
};

// At each difficulty: a replay carries the bot it was played against.
class ReplaySimDifficultyTest : public ReplaySimTest, public ::testing::WithParamInterface<const char*> {};

// Plays the same game three times: plainly, with recording on, and from the recorded file. The
// third command names no scene, seed or difficulty, so these have to come out of the replay.
TEST_P(ReplaySimDifficultyTest, TheReplayOfARecordedRunGivesItsTraceAndRecordingChangesNothing) {
    // The parameter is either empty or starts with its own space, so it is joined on as it is.
    const std::string run = std::string("sim --scene Level_01 --player auto --seed 3") + GetParam();
    // The baseline, run without --record. It and the recorded run get separate data directories,
    // so nothing saved by the first can make the second differ.
    ASSERT_EQ(Hexclash(run + " --trace " + Quoted(File("plain.jsonl")) + DataDir("a")).status, 0);
    const Outcome recorded = Hexclash(run + " --trace " + Quoted(File("recorded.jsonl")) + " --record " +
                                      Quoted(File("run.hxreplay")) + DataDir("b"));
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const Outcome replayed =
        Hexclash("sim --replay " + Quoted(File("run.hxreplay")) + " --trace " + Quoted(File("replayed.jsonl")));
    ASSERT_EQ(replayed.status, 0) << replayed.err;

    const std::string trace = ReadFile(File("recorded.jsonl"));
    // Three traces of a game in which nothing happened would agree as well, so the run must show a
    // launch and a winner before the comparisons mean anything.
    EXPECT_NE(trace.find("\"ev\":\"launch\""), std::string::npos) << "the autoplayer sent nothing";
    EXPECT_NE(trace.find("\"ev\":\"winner\""), std::string::npos) << "the level was not decided";
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not two whole
    // traces.
    EXPECT_TRUE(trace == ReadFile(File("plain.jsonl"))) << "recording changed the run";
    EXPECT_TRUE(trace == ReadFile(File("replayed.jsonl"))) << "the replay played another game";
}

// The empty string runs the game without the --difficulty option, on whatever it takes by default.
INSTANTIATE_TEST_SUITE_P(Difficulties, ReplaySimDifficultyTest,
                         ::testing::Values("", " --difficulty normal", " --difficulty hard"));

// Makes one good recording and derives two bad files from it; the third case names a file that was
// never written.
TEST_F(ReplaySimTest, AReplayThatCannotBePlayedIsOneLineWithStatusTwo) {
    ASSERT_EQ(Hexclash("sim --scene Level_01 --duration 2 --record " + Quoted(File("run.hxreplay"))).status, 0);
    const std::string bytes = ReadFile(File("run.hxreplay"));
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // program reads it. Binary mode keeps the bytes as they are.
    std::ofstream(File("cut.hxreplay"), std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    // Cuts out the header from "scene" up to ,"seed" and puts another scene name there. Level_99
    // is as long as Level_01, so the header's stored size stays right and the name is the only
    // fault. This counts on the seed following the scene directly.
    std::ofstream(File("other.hxreplay"), std::ios::binary)
        << bytes.substr(0, bytes.find("\"scene\"")) + "\"scene\":\"Level_99\"" +
               bytes.substr(bytes.find(",\"seed\""));
    struct Case {
        std::string file, message;
    } cases[] = {{"cut.hxreplay", "cut.hxreplay: ends inside"},
                 {"missing.hxreplay", "missing.hxreplay: no such file"},
                 {"other.hxreplay", "other.hxreplay"}};
    // The trace is sent to standard output with `--trace -`, so the check for empty output shows
    // that nothing was traced before the refusal. One newline in the error text means one line.
    for (const Case& c : cases) {
        const Outcome run = Hexclash("sim --replay " + Quoted(File(c.file).string()) + " --trace -");
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// Three refusals of option combinations. After the first two, the file named with --record must
// not exist: a refused run leaves no empty recording behind.
TEST_F(ReplaySimTest, RecordingNeedsALevelAndAReplayPlaysAsRecorded) {
    const std::string duel = std::string(HEXCLASH_TEST_DATA) + "/scenarios/duel.json";
    const Outcome map = Hexclash("sim --scenario " + Quoted(duel) + " --record " + Quoted(File("duel.hxreplay")));
    EXPECT_EQ(map.status, 2);
    EXPECT_NE(map.err.find("--record needs a scene run"), std::string::npos) << map.err;
    EXPECT_FALSE(fs::exists(File("duel.hxreplay")));
    const Outcome menus = Hexclash("sim --scene Boot --duration 1 --record " + Quoted(File("boot.hxreplay")));
    EXPECT_EQ(menus.status, 2);
    EXPECT_NE(menus.err.find("--record needs a level to start at, not Boot"), std::string::npos) << menus.err;
    EXPECT_FALSE(fs::exists(File("boot.hxreplay")));
    // any.hxreplay does not exist, and the message looked for is the one about options that
    // exclude each other, so the command line has to be judged before the file is opened.
    const Outcome overridden = Hexclash("sim --replay " + Quoted(File("any.hxreplay")) + " --seed 4");
    EXPECT_EQ(overridden.status, 2);
    EXPECT_NE(overridden.err.find("excludes"), std::string::npos) << overridden.err;
}

}  // namespace
