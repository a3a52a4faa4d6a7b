// Playing scenarios: the trace's shape and stamps, when actions run, what a capture, an upgrade
// and a cool-down write, the bus lines, repeatability, and that the bus observer stays with its run.
#include "CaseName.h"
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "Simulation/Trace/BusRecordJson.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Simulation::RunSummary;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;

// BLUE at (0, 0) next to RED at (0, 1), both at SIMPLE with 10 units; BLUE hits ten times harder,
// so a send from BLUE takes RED's node. Half the units leave per send, three per wave 0.25 s
// apart, jumps of 1 s, a 3 s cool-down.
Json DuelScenario() {
    // Parsing afresh on each call gives a test its own document to edit. With dt 0.05 and a
    // duration of 6, a run is 6 / 0.05 = 120 frames, a figure the tests below spell out, so
    // changing either value here moves their expected frames.
    return Json::parse(R"({
        "map": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}],
        "settings": {"LevelNodeStatsSettings": {
            "RacePowers": [{"Type": "BLUE", "Power": 10}],
            "RaceStartLevels": [{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "SIMPLE"}]}},
        "config": {"MapSettings": {
            "StartUnitCount": 10,
            "NodeSettings": {"NumberUnitsMovedMultiplier": 0.5, "SpawnUnitDelay": 1, "RestoreAfterAttackTime": 3},
            "TransferSettings": {"MinAmountInNode": 2,
                                 "MoveSettings": {"PushDelay": 0.25, "JumpDuration": 1, "ColumAmount": 3}}}},
        "dt": 0.05,
        "duration": 6
    })");
}

// Takes the scenario by value, so the caller's document stays as it was. An existing "actions"
// entry is replaced, not extended, and text that is not valid JSON throws from the parse.
Json WithActions(Json scenario, const std::string& actions) {
    scenario["actions"] = Json::parse(actions);
    return scenario;
}

using Testing::PlayedRun;

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Goes through text because scenarios here are ordered_json while the loader is handed a plain
    // nlohmann::json. The name "test" is what error messages start with. Being static, it keeps
    // nothing between two plays in one test.
    static PlayedRun Play(const Json& scenario) {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario.dump()), "test"));
        return PlayedRun::Of(runner);
    }
};

TEST_F(ScenarioRunnerTest, TheTraceOpensWithTheMapAndClosesWithTheEndEveryLineStamped) {
    const PlayedRun run = Play(DuelScenario());
    // The first and the last line are examined separately below, so there must be two different
    // ones.
    ASSERT_GE(run.lines.size(), 2u);
    for (const Json& line : run.lines) {
        // Walking the keys from begin() checks their order as well as their presence. That works
        // because Json is ordered_json, which keeps insertion order; a plain json object sorts its
        // keys, and "ev" would come first.
        auto key = line.begin();
        ASSERT_EQ(key.key(), "t");
        ASSERT_EQ((++key).key(), "frame");
        ASSERT_EQ((++key).key(), "ev");
    }
    const Json& init = run.lines.front();
    EXPECT_EQ(init["ev"], "init");
    EXPECT_EQ(init["frame"], 0);
    // Neighbours are indices into the scenario's map list, and level 1 is the SIMPLE both races
    // start at. Equality of ordered_json objects also depends on key order, so reordering a node's
    // fields in the trace breaks this check.
    EXPECT_EQ(init["nodes"], Json::parse(R"([
        {"x": 0.0, "z": 0.0, "neighbours": [1], "owner": "BLUE", "level": 1, "units": 10},
        {"x": 0.0, "z": 16.0, "neighbours": [0], "owner": "RED", "level": 1, "units": 10}])"));

    const Json& end = run.lines.back();
    EXPECT_EQ(end["ev"], "end");
    EXPECT_EQ(end["frame"], 120);
    EXPECT_DOUBLE_EQ(end["t"].get<double>(), 6.0);
    // Without actions neither node is taken in the 6 s, so the winner is written as null instead
    // of being left out.
    EXPECT_TRUE(end["winner"].is_null());
    ASSERT_EQ(end["nodes"].size(), 2u);
    EXPECT_EQ(end["nodes"][0]["units"], run.summary.Nodes[0].Units);
    EXPECT_EQ(run.summary.Frames, 120);
}

// One action time with the frame expected to run it.
struct ActionTiming {
    double t;
    int frame;  // the first frame at dt 0.05 whose clock reaches t
};

class ScenarioActionTimingTest : public ScenarioRunnerTest, public ::testing::WithParamInterface<ActionTiming> {};

TEST_P(ScenarioActionTimingTest, AnActionRunsInTheFirstFrameWhoseClockReachesItsTime) {
    const auto [t, frame] = GetParam();
    // std::to_string writes six decimals, so 1.01 becomes 1.010000, which is still a valid JSON
    // number.
    const PlayedRun run = Play(WithActions(DuelScenario(), R"([{"t": )" + std::to_string(t) + R"(, "send": [0, 1]}])"));
    const Json* sent = run.First("map");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ((*sent)["type"], "MoveUnitsEvent");
    EXPECT_EQ((*sent)["frame"], frame);
    // The first unit leaves in the very frame of the request; the push delay does not hold back
    // the start of a send.
    EXPECT_EQ((*run.First("launch"))["frame"], frame);
}

// Frame n ends at n * 0.05 s. So 1.0 falls on frame 20 exactly, while 1.01 is past it and waits
// for frame 21 at 1.05 s. Time 0 gives frame 1, since frame 0 belongs to the init line.
INSTANTIATE_TEST_SUITE_P(Times, ScenarioActionTimingTest,
                         ::testing::Values(ActionTiming{0.0, 1}, ActionTiming{1.0, 20}, ActionTiming{1.01, 21},
                                           ActionTiming{2.5, 50}),
                         [](const auto& info) { return Testing::CaseName("At", info.param.t); });

TEST_F(ScenarioRunnerTest, ACaptureDecidesTheWinnerAndTheRunGoesOnToItsDuration) {
    const PlayedRun run = Play(WithActions(DuelScenario(), R"([{"t": 1, "send": [0, 1]}])"));
    const auto winners = run.Lines("winner");
    // Exactly one line: the frames played after the decision must not declare the winner again.
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0]["race"], "BLUE");
    EXPECT_EQ(run.lines.back()["winner"], "BLUE");
    EXPECT_DOUBLE_EQ(run.lines.back()["t"].get<double>(), 6.0);
    ASSERT_TRUE(run.summary.Winner.has_value());
    EXPECT_NEAR(run.summary.WinnerTime, winners[0]["t"].get<double>(), 1e-6);

    const auto launches = run.Lines("launch");
    const auto landings = run.Lines("land");
    ASSERT_FALSE(launches.empty());
    // Launches and landings can match because the run leaves time for it: the send starts at 1 s,
    // a jump takes 1 s, and the trace goes on to 6 s. A much shorter duration would cut units off
    // in the air.
    EXPECT_EQ(landings.size(), launches.size());
    EXPECT_EQ(run.summary.UnitsLaunched, static_cast<int>(launches.size()));
    for (const Json& launch : launches) {
        EXPECT_EQ(launch["node"], 0);
        EXPECT_EQ(launch["to"], 1);
        EXPECT_EQ(launch["race"], "BLUE");
        EXPECT_EQ(launch["level"], 1);
    }
    for (const Json& land : landings) EXPECT_EQ(land["node"], 1);
    // The winner is declared inside the landing that took the node: the taken node dropped to
    // BASE in that same frame.
    const auto taken = std::find_if(run.lines.begin(), run.lines.end(), [](const Json& l) {
        return l["ev"] == "stats" && l["node"] == 1 && l["owner"] == "BLUE" && l["level"] == 0;
    });
    ASSERT_NE(taken, run.lines.end());
    EXPECT_EQ((*taken)["frame"], winners[0]["frame"]);
    EXPECT_EQ(run.summary.Nodes[1].Owner, Core::RaceType::BLUE);
}

TEST_F(ScenarioRunnerTest, ASendWritesTheCoolDownSecondBySecond) {
    const PlayedRun run = Play(WithActions(DuelScenario(), R"([{"t": 1, "send": [1, 0]}])"));
    // Both kinds of line go into one list so that their order relative to each other is compared
    // too. A restoreTime line supplies its "time" as the value, a restoreState line its "restored"
    // flag.
    std::vector<Json> coolDown;
    for (const Json& line : run.lines)
        if ((line["ev"] == "restoreTime" || line["ev"] == "restoreState") && line["node"] == 1)
            coolDown.push_back({{"ev", line["ev"]},
                                {"node", line["node"]},
                                {"value", line.contains("time") ? line["time"] : line["restored"]}});
    // RestoreAfterAttackTime is 3, so the count is 3, 2, 1, 0, enclosed by the state going false
    // before it and true after it. With the send at 1 s the cool-down fits into the 6 s run.
    EXPECT_EQ(coolDown, (std::vector<Json>{
                            {{"ev", "restoreState"}, {"node", 1}, {"value", false}},
                            {{"ev", "restoreTime"}, {"node", 1}, {"value", 3}},
                            {{"ev", "restoreTime"}, {"node", 1}, {"value", 2}},
                            {{"ev", "restoreTime"}, {"node", 1}, {"value", 1}},
                            {{"ev", "restoreTime"}, {"node", 1}, {"value", 0}},
                            {{"ev", "restoreState"}, {"node", 1}, {"value", true}},
                        }));
}

struct UpgradeCase {
    const char* race;
    bool accepted;  // the request passed the owner check: the map reports it
    int level;      // node 0's level at the end
};

class ScenarioUpgradeTest : public ScenarioRunnerTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ScenarioUpgradeTest, AnUpgradeRequestGoesThroughTheMapsOwnerCheck) {
    const auto [race, accepted, level] = GetParam();
    const PlayedRun run =
        Play(WithActions(DuelScenario(), std::string(R"([{"t": 1, "upgrade": [0, ")") + race + R"("]}])"));
    const auto reports = run.Lines("map");
    // A refused request leaves no map line at all, whereas the summary's UpgradeRequests, checked
    // last, counts it either way.
    EXPECT_EQ(reports.size(), accepted ? 1u : 0u);
    if (accepted) {
        EXPECT_EQ(reports[0]["type"], "UpgradeUnitEvent");
    }
    EXPECT_EQ(run.lines.back()["nodes"][0]["level"], level);
    EXPECT_EQ(run.summary.UpgradeRequests, 1);
}

// Node 0 belongs to BLUE and starts at level 1, so BLUE's request raises it to 2. RED owns another
// node and NONE owns neither; both leave it at 1.
INSTANTIATE_TEST_SUITE_P(Races, ScenarioUpgradeTest,
                         ::testing::Values(UpgradeCase{"BLUE", true, 2}, UpgradeCase{"RED", false, 1},
                                           UpgradeCase{"NONE", false, 1}),
                         [](const auto& info) { return Testing::CaseName(info.param.race); });

// RED's node 1 starts an upgrade and BLUE takes it while the new figure still grows in: the
// upgrade died with the node, so no race is told of a completion it never started (BLUE's taken
// node may still develop on its own, with a start of its own).
TEST_F(ScenarioRunnerTest, AnUpgradeCutShortByACaptureAnnouncesNoCompletion) {
    // The units sent at 1 s need a 1 s jump and land from 2 s on, so the request at 1.5 s finds
    // node 1 still RED's. Moving either time can make the upgrade start too late or finish before
    // the capture.
    const PlayedRun run =
        Play(WithActions(DuelScenario(), R"([{"t": 1, "send": [0, 1]}, {"t": 1.5, "upgrade": [1, "RED"]}])"));
    // Indexing a missing race creates it with 0, so a race without upgrades compares as 0 against
    // 0 at the end.
    std::map<std::string, int> starts;
    std::map<std::string, int> completions;
    for (const Json& line : run.Lines("bus")) {
        if (line["type"] == "NodeUpgradeStartEvent") ++starts[line["RaceType"]];
        if (line["type"] == "NodeUpgradeCompleteEvent") ++completions[line["RaceType"]];
    }
    // These two preconditions keep the last check from passing on a run where the upgrade or the
    // capture did not happen.
    ASSERT_EQ(starts["RED"], 1) << "RED's upgrade started";
    ASSERT_EQ(run.summary.Nodes[1].Owner, Core::RaceType::BLUE) << "and its node fell";
    for (const char* race : {"RED", "BLUE"}) EXPECT_LE(completions[race], starts[race]) << race;
}

// Node 0 sends a long column to its own node 2 (one unit every half second), then takes RED's
// node, which decides the level: from then on neither transfer launches another unit.
TEST_F(ScenarioRunnerTest, NoTransferLaunchesOnceTheLevelIsDecided) {
    Json scenario = DuelScenario();
    // Appended at the end, the new node gets index 2 and the indices 0 and 1 keep their meaning.
    scenario["map"].push_back(Json::parse(R"({"q": 0, "r": -1, "owner": "BLUE"})"));
    scenario["config"]["MapSettings"]["StartUnitCount"] = 20;
    // One unit per 0.5 s is 2 units a second, against 3 per 0.25 s, or 12 a second, in the plain
    // duel. The slower column is still launching when the second send decides the level.
    scenario["config"]["MapSettings"]["TransferSettings"]["MoveSettings"]["ColumAmount"] = 1;
    scenario["config"]["MapSettings"]["TransferSettings"]["MoveSettings"]["PushDelay"] = 0.5;
    // The winner must come before 8 s, which leaves at least 4 s of trace in which a late launch
    // would show.
    scenario["duration"] = 12;
    const PlayedRun run = Play(WithActions(scenario, R"([{"t": 1, "send": [0, 2]}, {"t": 4.5, "send": [0, 1]}])"));
    const Json* winner = run.First("winner");
    ASSERT_NE(winner, nullptr);
    ASSERT_LT((*winner)["t"].get<double>(), 8.0) << "decided while the first column still launches";
    // Launches in the deciding frame itself are allowed; later ones are not.
    for (const Json& launch : run.Lines("launch")) EXPECT_LE(launch["frame"], (*winner)["frame"]) << launch.dump();
}

TEST_F(ScenarioRunnerTest, BusLinesCarryTheRecordsFieldsUnderTheirOwnNames) {
    const PlayedRun run = Play(WithActions(DuelScenario(), R"([{"t": 1, "send": [0, 1]}])"));
    const auto bus = run.Lines("bus");
    ASSERT_FALSE(bus.empty());
    Json lastBlueTotal;
    for (const Json& line : bus) {
        if (line["type"] != "ChangeUnitsNumberEvent") continue;
        // The six are t, frame, ev and type, plus the record's own Type and Amount. The lower-case
        // "type" names the record's class, and "Type" is the race it reports.
        EXPECT_EQ(line.size(), 6u) << line.dump();
        if (line["Type"] == "BLUE") lastBlueTotal = line["Amount"];
    }
    int blueAtEnd = 0;
    for (const Json& node : run.lines.back()["nodes"])
        if (node["owner"] == "BLUE") blueAtEnd += node["units"].get<int>();
    // The last total reported for BLUE must agree with the units on its nodes in the end line. If
    // no such report came, lastBlueTotal would still be null and the comparison would fail.
    EXPECT_EQ(lastBlueTotal, blueAtEnd);
    const auto attacked =
        std::find_if(bus.begin(), bus.end(), [](const Json& l) { return l["type"] == "NodeAttackedEvent"; });
    ASSERT_NE(attacked, bus.end());
    // Written as x, y, z: node 1 stands at x 0, z 16, as in the init line.
    EXPECT_EQ((*attacked)["Position"], Json::parse("[0.0, 0.0, 16.0]"));
}

TEST_F(ScenarioRunnerTest, TheSameScenarioAndSeedWriteTheSameTrace) {
    // Both races send, so the comparison covers units from both sides. The scenario names no seed,
    // so whatever is used in its place has to be the same for both plays.
    const Json scenario = WithActions(DuelScenario(), R"([{"t": 0.5, "send": [0, 1]}, {"t": 2, "send": [1, 0]}])");
    const PlayedRun first = Play(scenario);
    EXPECT_EQ(Play(scenario).text, first.text);
}

TEST_F(ScenarioRunnerTest, AMapTheSettingsCannotStartIsABadScenario) {
    Json scenario = DuelScenario();
    scenario["settings"].erase("LevelNodeStatsSettings");
    // Built outside the try block: loading must accept this scenario, and the error has to come
    // from Run.
    ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario.dump()), "test"));
    runner.SetLogEcho(false);
    try {
        runner.Run();
        ADD_FAILURE() << "the run started";
    } catch (const Simulation::ScenarioError& error) {
        // rfind with position 0 tests for a prefix, leaving the reason after it free to change.
        EXPECT_EQ(std::string(error.what()).rfind("test: the map cannot be set up: ", 0), 0u) << error.what();
    }
}

// The trace observes the bus of the run's own World only: a World around the run, here the
// test's, raises past it during and after the run.
TEST_F(ScenarioRunnerTest, TheBusObserverStaysWithItsRun) {
    Engine::World outer;
    outer.GetLogger().SetEcho(false);
    // The stream and the writer are declared before the runner, which gets a plain pointer to the
    // writer, so they outlive it.
    std::ostringstream out;
    Simulation::TraceWriter trace(out);
    ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(DuelScenario().dump()), "test"));
    runner.SetTrace(&trace);
    runner.SetLogEcho(false);
    runner.Run();
    const std::string written = out.str();
    Services::Events::EventBus<Services::Events::GameLoseEvent>::RaiseRegistrationInfo({});
    EXPECT_EQ(out.str(), written);
}

struct RecordNobodyDescribes {
    int Value = 3;
};

TEST(BusRecordJsonTest, AnUndescribedRecordStillHasItsClassName) {
    const RecordNobodyDescribes record;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // The record travels as an untyped pointer, so the typeid passed beside it must be that of the
    // object pointed to.
    Simulation::BusRecordJson::AddFields(typeid(record), &record, fields);
    EXPECT_EQ(Simulation::BusRecordJson::TypeName(typeid(record)), "RecordNobodyDescribes");
    EXPECT_TRUE(fields.empty());

    Services::Events::PlayVibroEvent vibro;
    vibro.Type = Services::Events::VibrationType::MEDIUM;
    // Reuses the object the first call left empty, so the result holds the described record's
    // field alone, with the enum written by name.
    Simulation::BusRecordJson::AddFields(typeid(vibro), &vibro, fields);
    EXPECT_EQ(fields, nlohmann::ordered_json::parse(R"({"Type": "MEDIUM"})"));
}

}  // namespace
