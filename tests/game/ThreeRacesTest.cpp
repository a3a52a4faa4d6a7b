// Levels of three sides, played by the program: the player out while two bots still hold nodes
// loses at once, a bot taken out by the other leaves the level to play on, and the player alone
// on the map wins. The boards are tests/data/three-races (BLUE against the bots RED and GREEN).
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::string THREE_RACES = Testing::Quoted(HEXCLASH_TEST_DATA "/three-races");

struct TracedRun {
    std::vector<json> events;  // the trace, one record a line
    const json& End() const { return events.back(); }
    // The owners of the nodes at the end of the run.
    std::set<std::string> EndOwners() const {
        std::set<std::string> owners;
        for (const json& node : End()["nodes"]) owners.insert(node["owner"].get<std::string>());
        return owners;
    }
    // Whether a node owned by `from` passed to `to` during the run.
    bool Took(const std::string& from, const std::string& to) const {
        std::vector<std::string> owners;
        for (const json& event : events) {
            if (event["ev"] == "init")
                for (const json& node : event["nodes"]) owners.push_back(node["owner"]);
            if (event["ev"] != "stats") continue;
            std::string& owner = owners.at(event["node"].get<size_t>());
            if (owner == from && event["owner"] == to) return true;
            owner = event["owner"];
        }
        return false;
    }
};

TracedRun Play(const std::string& scene, const std::string& player) {
    Testing::TempDirectory temp{"hexclash-three-races"};
    const auto outcome = Testing::RunHexclash("sim --assets " + THREE_RACES + " --scene " + scene + " " + player +
                                                  " --seed 1 --duration 200 --trace -",
                                              temp.Path());
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    TracedRun run;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) run.events.push_back(json::parse(line));
    return run;
}

// The player's one node stands between the two bots and does not play: it falls, and the level is
// lost at that moment although RED and GREEN both still hold nodes; the bot ahead is named.
TEST(ThreeRacesTest, ThePlayerOutWhileTwoBotsRemainLosesAtOnce) {
    const TracedRun run = Play("Between", "");
    ASSERT_EQ(run.End()["ev"], "end");
    EXPECT_EQ(run.End()["winner"], "RED");
    EXPECT_LT(run.End()["t"].get<double>(), 60.0);
    EXPECT_EQ(run.EndOwners(), (std::set<std::string>{"RED", "GREEN"}));
}

// RED, three times as strong, takes GREEN's node: GREEN is out, but the player on its island still
// plays, so nobody has won when the run's time is up.
TEST(ThreeRacesTest, ABotTakenOutByTheOtherLeavesTheLevelToPlayOn) {
    const TracedRun run = Play("Island", "");
    EXPECT_TRUE(run.Took("GREEN", "RED")) << "a bot attacks the other bot";
    EXPECT_TRUE(run.End()["winner"].is_null());
    EXPECT_EQ(run.EndOwners(), (std::set<std::string>{"BLUE", "RED"}));
}

TEST(ThreeRacesTest, ThePlayerAloneOnTheMapWins) {
    const TracedRun run = Play("Crown", "--player auto");
    EXPECT_EQ(run.End()["winner"], "BLUE");
    EXPECT_TRUE(run.Took("RED", "BLUE"));
    EXPECT_TRUE(run.Took("GREEN", "BLUE"));
    EXPECT_EQ(run.EndOwners(), (std::set<std::string>{"BLUE"}));
}

}  // namespace
