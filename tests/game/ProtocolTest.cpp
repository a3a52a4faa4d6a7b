// The bot protocol end to end through the built program: the example player wins Level_01, a
// player that does nothing plays to the end, actions are played as gestures and their refusals
// come back, both races can be programs, the game's own standard input and output carry it, and
// whatever a program sends ends the run with status 0 or 2 and one message naming the line.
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

using Outcome = Testing::ProgramOutcome;
using Testing::Quoted;

const std::string GREEDY = std::string(HEXCLASH_TEST_DATA) + "/../../examples/bots/greedy.py";

// A player that answers every state line with `answer` (Python), keeping each line it reads in
// `record` when one is named, and stopping at the last.
std::string Player(const std::string& answer, const fs::path& record = {}) {
    return "import sys, json\n"
           "record = open(" + Quoted(record.string()) + ", 'w') if " + (record.empty() ? "False" : "True") + " else None\n"
           "n = 0\n"
           "for line in sys.stdin:\n"
           "    n += 1\n"
           "    if record: record.write(line); record.flush()\n"
           "    if json.loads(line)['decided'] is not None: break\n"
           "    print(" + answer + ", flush=True)\n";
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class ProtocolTest : public ::testing::Test {
protected:
    // `hexclash sim --scene SCENE ARGUMENTS` on the classic boards and a data directory of its own.
    Outcome Sim(const std::string& arguments, const std::string& scene = "Level_01") const {
        return Testing::RunHexclash("sim --assets " + Quoted(HEXCLASH_TEST_DATA "/classic") + " --scene " + scene +
                                        " --data-dir " + Quoted((_dir / "data").string()) + " " + arguments,
                                    _dir);
    }
    // The command that runs `source` as a Python program.
    std::string Program(const std::string& name, const std::string& source) const {
        const fs::path file = _dir / name;
        std::ofstream(file) << source;
        return "python3 " + file.string();
    }

    Testing::TempDirectory _temp{"hexclash-protocol"};
    fs::path _dir = _temp.Path();
};

TEST_F(ProtocolTest, TheExamplePlayerWinsLevel01AgainstTheEasyBot) {
    const Outcome run = Sim("--difficulty easy --player stdio --player-cmd " + Quoted("python3 " + GREEDY));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("winner: BLUE"), std::string::npos) << run.out;
}

// A player that never acts stands still to the end of the level, which the bot wins: every line
// answered, half a game second apart, and the last one names the winner.
TEST_F(ProtocolTest, APlayerThatNeverActsPlaysToTheEnd) {
    const fs::path record = _dir / "lines.jsonl";
    const Outcome run = Sim("--player stdio --player-cmd " + Quoted(Program("idle.py", Player("'{\"actions\": []}'", record))));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("winner: RED"), std::string::npos) << run.out;
    const auto lines = JsonLines(Testing::ReadFile(record));
    ASSERT_GE(lines.size(), 40u);
    EXPECT_EQ(lines.front()["v"], 1);
    EXPECT_EQ(lines.front()["you"], "BLUE");
    EXPECT_EQ(lines.front()["nodes"].size(), 19u);
    EXPECT_TRUE(lines.front()["decided"].is_null());
    EXPECT_NEAR(lines[1]["t"].get<double>() - lines[0]["t"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(lines.back()["decided"], "RED");
}

// Two sends from node 0 in one answer: the first goes, the second finds it cooling down, and the
// press on the same node is not taken for a double tap. An upgrade of a node too small, one of a
// node not ours and a send to itself are refused, each reason on the next line.
TEST_F(ProtocolTest, ActionsArePlayedAsGesturesAndTheirRefusalsReported) {
    const fs::path record = _dir / "lines.jsonl";
    const std::string answer =
        "'{\"actions\": [{\"send\": {\"from\": [0], \"to\": 2}}, {\"send\": {\"from\": [0], \"to\": 4}}, "
        "{\"upgrade\": 0}, {\"upgrade\": 1}, {\"send\": {\"from\": [0], \"to\": 0}}]}' if n == 1 else "
        "'{\"actions\": []}'";
    const Outcome run = Sim("--duration 3 --player stdio --player-cmd " + Quoted(Program("acts.py", Player(answer, record))));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = JsonLines(Testing::ReadFile(record));
    ASSERT_GE(lines.size(), 3u);
    nlohmann::json refusals = nlohmann::json::array();
    for (const auto& line : lines) refusals.insert(refusals.end(), line["refusals"].begin(), line["refusals"].end());
    EXPECT_EQ(refusals, nlohmann::json::parse(R"([
        {"answer": 1, "action": 1, "node": 0, "to": 4, "reason": "COOLING_DOWN"},
        {"answer": 1, "action": 2, "node": 0, "reason": "TOO_FEW_UNITS"},
        {"answer": 1, "action": 3, "node": 1, "reason": "NOT_OWN_NODE"},
        {"answer": 1, "action": 4, "node": 0, "to": 0, "reason": "TARGET_IS_SOURCE"}])"));
    const auto& last = lines.back();
    EXPECT_EQ(last["nodes"][0]["level"], "SIMPLE");  // no send was read as an upgrade
    EXPECT_GT(last["nodes"][0]["cooldown"].get<double>(), 0.0);
    EXPECT_FALSE(last["nodes"][0]["can_send"].get<bool>());
}

// A send that carries "share": 100 takes every unit of its source, where the game's share is half.
TEST_F(ProtocolTest, ASendCarriesItsShare) {
    const fs::path record = _dir / "lines.jsonl";
    const std::string answer =
        "'{\"actions\": [{\"send\": {\"from\": [0], \"to\": 2, \"share\": 100}}]}' if n == 1 else "
        "'{\"actions\": []}'";
    const Outcome run = Sim("--duration 1 --player stdio --player-cmd " + Quoted(Program("all.py", Player(answer, record))));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = JsonLines(Testing::ReadFile(record));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_GE(lines[0]["nodes"][0]["units"].get<int>(), 4);
    EXPECT_LE(lines[1]["nodes"][0]["units"].get<int>(), 1) << "all of them left (one more may have been made)";
}

// The bot's race played by a program too: the house bot stays idle, the run plays to its end.
TEST_F(ProtocolTest, BothRacesCanBePrograms) {
    const fs::path trace = _dir / "trace.jsonl";
    const Outcome run = Sim("--player stdio --player-cmd " + Quoted("python3 " + GREEDY) +
                            " --bot stdio --bot-cmd " + Quoted("python3 " + GREEDY) + " --duration 60 --trace " +
                            Quoted(trace.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Testing::ReadFile(trace).find("\"ev\":\"bot\""), std::string::npos);
    EXPECT_NE(run.out.find("requests:"), std::string::npos) << run.out;
}

// --player stdio alone: the game's own standard input and output carry the protocol and the
// summary goes to standard error. A Python driver starts the game and plays it.
TEST_F(ProtocolTest, TheGamesOwnStandardInputAndOutputCarryTheProtocol) {
    const std::string driver =
        "import json, subprocess, sys\n"
        "game = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)\n"
        "lines = 0\n"
        "for line in game.stdout:\n"
        "    lines += 1\n"
        "    if json.loads(line)['decided'] is not None: break\n"
        "    game.stdin.write('{\"actions\": []}\\n'); game.stdin.flush()\n"
        "game.stdin.close()\n"
        "print(lines, game.wait())\n";
    std::ofstream(_dir / "driver.py") << driver;
    const Outcome run = Testing::RunProgram(
        "python3", Quoted((_dir / "driver.py").string()) + " " + Quoted(HEXCLASH_BINARY) +
                       " sim --assets " + Quoted(HEXCLASH_TEST_DATA "/classic") +
                       " --scene Level_01 --duration 5 --player stdio --data-dir " + Quoted((_dir / "data").string()),
        _dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "11 0\n") << run.err;
    EXPECT_NE(run.err.find("winner: none"), std::string::npos) << run.err;
}

struct Misbehaviour {
    const char* name;
    const char* program;  // Python
    const char* message;  // in the one line on standard error
    const char* options = "--answer-timeout 2";
};

class ProtocolMisbehaviourTest : public ProtocolTest, public ::testing::WithParamInterface<Misbehaviour> {};

// Whatever the program sends, the run ends in time with status 2 and one line naming the program
// and the line, or (a program that ends) plays on to its end with status 0.
TEST_P(ProtocolMisbehaviourTest, EndsWithStatusTwoAndAMessage) {
    const Misbehaviour& bad = GetParam();
    const Outcome run =
        Sim(std::string("--duration 10 ") + bad.options + " --player stdio --player-cmd " +
            Quoted(Program("bad.py", std::string("import sys, os, random, time\nrandom.seed(1)\n") + bad.program)));
    ASSERT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("hexclash sim: the player's program (--player-cmd python3 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
}

const Misbehaviour MISBEHAVIOURS[] = {
    {"RandomBytes", "sys.stdin.readline()\nsys.stdout.buffer.write(bytes(random.randrange(256) for _ in range(300)) + b'\\n')\n",
     "line 1: not valid JSON"},
    {"TruncatedLine", "sys.stdin.readline()\nprint('{\"actions\": [{\"send\": {\"from\": [0', flush=True)\n",
     "line 1: not valid JSON"},
    {"CutOffAtTheEnd", "sys.stdin.readline()\nsys.stdout.write('{\"actions\": []}')\n",
     "line 1: cut off"},
    {"HugeNumber", "sys.stdin.readline()\nprint('{\"actions\": [{\"upgrade\": 123456789012345678901234567890}]}', flush=True)\n",
     "line 1: actions[0].upgrade: must be a node id"},
    {"NumberBeyondADouble", "sys.stdin.readline()\nprint('{\"actions\": [{\"upgrade\": 1e400}]}', flush=True)\n",
     "line 1: not valid JSON"},
    {"NegativeNode", "sys.stdin.readline()\nprint('{\"actions\": [{\"upgrade\": -1}]}', flush=True)\n",
     "actions[0].upgrade: -1 is not a node of this map (0 to 18)"},
    {"UnknownNode", "for i in range(3):\n    sys.stdin.readline()\n    print('{\"actions\": []}' if i < 2 else "
                    "'{\"actions\": [{\"send\": {\"from\": [0, 19], \"to\": 2}}]}', flush=True)\n",
     "line 3: actions[0].send.from[1]: 19 is not a node of this map (0 to 18)"},
    {"AShareNotAPercent", "sys.stdin.readline()\nprint('{\"actions\": [{\"send\": {\"from\": [0], \"to\": 2, \"share\": 0.5}}]}', flush=True)\n",
     "actions[0].send.share: must be 25, 50 or 100"},
    {"UnknownAction", "sys.stdin.readline()\nprint('{\"actions\": [{\"attack\": 3}]}', flush=True)\n",
     "unknown action \"attack\""},
    {"DeepNesting", "sys.stdin.readline()\nprint('[' * 20000 + ']' * 20000, flush=True)\n", "nested deeper than 8"},
    {"TooLong", "sys.stdin.readline()\nprint('{\"actions\": [' + ' ' * 70000 + ']}', flush=True)\n",
     "longer than 65536 bytes"},
    {"NeverAnswers", "sys.stdin.readline()\ntime.sleep(30)\n", "no answer within 0.5 s", "--answer-timeout 0.5"},
    {"NeverReads", "time.sleep(30)\n", "no answer within 0.5 s", "--answer-timeout 0.5"},
    {"AnswersTwice", "sys.stdin.readline()\nprint('{\"actions\": []}\\n{\"actions\": []}', flush=True)\ntime.sleep(30)\n",
     "line 2: written before the state line it would answer"},
    {"ControlCharacters", "sys.stdin.readline()\nprint('\\x1b[31mred', flush=True)\n", "\\x1b[31mred"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProtocolMisbehaviourTest, ::testing::ValuesIn(MISBEHAVIOURS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, AProgramThatEndsLeavesItsRaceStandingAndTheGamePlaysOn) {
    const Outcome run = Sim("--duration 10 --player stdio --player-cmd " +
                            Quoted(Program("quits.py", "import sys\nsys.stdin.readline()\nprint('{\"actions\": []}')\n")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("10.00 s of game time"), std::string::npos) << run.out;
}

struct BadOptions {
    const char* name;
    const char* arguments;
    const char* message;
    const char* scene = "Level_01";
};

class ProtocolOptionsTest : public ProtocolTest, public ::testing::WithParamInterface<BadOptions> {};

TEST_P(ProtocolOptionsTest, IsRefusedWithStatusTwo) {
    const Outcome run = Sim(GetParam().arguments, GetParam().scene);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

const BadOptions BAD_OPTIONS[] = {
    {"CommandWithoutStdio", "--player-cmd true", "--player-cmd needs --player stdio"},
    {"BothOnStandardInput", "--player stdio --bot stdio", "cannot both use the game's standard input and output"},
    {"TraceOnStandardOutput", "--player stdio --trace -", "standard output carries the bot protocol"},
    {"NoSuchProgram", "--player stdio --player-cmd hexclash-no-such-program", "cannot start hexclash-no-such-program"},
    {"OpenQuote", "--player stdio --player-cmd \"'python3 x\"", "a quote is not closed"},
    {"IntervalWithoutProtocol", "--decision-interval 1", "need --player stdio or --bot stdio"},
    {"TheTutorial", "--bot stdio", "need a level of the level list", "Tutorial"},
    {"NotALevel", "--player stdio", "need a level of the level list", "MainMenu"},
};

INSTANTIATE_TEST_SUITE_P(Commands, ProtocolOptionsTest, ::testing::ValuesIn(BAD_OPTIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
