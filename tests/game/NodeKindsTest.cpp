// The node kinds played through the game: each special kind's rule on a small map scenario (a
// tower striking attackers down as they land, a shield halving the damage, a forge producing
// faster and refusing an upgrade, a bridge and a shield producing nothing), and on the kinds
// fixture level the tip that tells a new kind once and the refusal a double tap on a forge gets.
#include "CaseName.h"
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TempDirectory.h"

#include "Gameplay/Map/NodeKindRules.h"
#include "Scenes/GameContent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Simulation::ScenarioLoader;
using Simulation::ScenarioRunner;
using Testing::PlayedRun;

PlayedRun Play(const Json& scenario, std::shared_ptr<const Scenes::GameContent> content = nullptr) {
    ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario.dump()), "test", std::move(content)));
    return PlayedRun::Of(runner);
}

// RED's node 0 beside BLUE's node 1 of `kind`, both SIMPLE with 12 units; a producing node makes
// its first unit in the first frame and then one every `spawnDelay` seconds (its kind's share of
// it); RED sends half its units (6) to node 1 at t = 0.5.
Json Attack(const std::string& kind, float spawnDelay = 100.0f) {
    Json scenario = Json::parse(R"({
        "map": [{"q": 0, "r": 0, "owner": "RED"}, {"q": 0, "r": 1, "owner": "BLUE"}],
        "settings": {"LevelNodeStatsSettings": {
            "RaceStartLevels": [{"Type": "BLUE", "StartLevel": "SIMPLE"}, {"Type": "RED", "StartLevel": "SIMPLE"}]}},
        "config": {"MapSettings": {
            "StartUnitCount": 12,
            "NodeSettings": {"NumberUnitsMovedMultiplier": 0.5, "RestoreAfterAttackTime": 3,
                             "StatsConfig": {"Kinds": {"TowerStrikeEvery": 3, "ShieldDamageFactor": 0.5,
                                                       "ForgeSpawnDelayFactor": 0.5}}},
            "TransferSettings": {"MinAmountInNode": 2,
                                 "MoveSettings": {"PushDelay": 0.25, "JumpDuration": 1, "ColumAmount": 3}}}},
        "dt": 0.05,
        "duration": 4.5,
        "actions": [{"t": 0.5, "send": [0, 1]}]
    })");
    scenario["map"][1]["type"] = kind;
    scenario["config"]["MapSettings"]["NodeSettings"]["SpawnUnitDelay"] = spawnDelay;
    return scenario;
}

int UnitsAtEnd(const PlayedRun& run, int node) { return run.lines.back()["nodes"][node]["units"].get<int>(); }

struct AttackCase {
    const char* kind;
    int defenderLeft;  // of 12 (13 for a producer), after 6 SIMPLE attackers of equal power
};

class NodeKindAttackTest : public ::testing::TestWithParam<AttackCase> {};

// A BUILD node loses one unit per attacker; a tower strikes down the third and the sixth, so four
// fight; a shield takes half a unit per attacker, so six cost it three.
TEST_P(NodeKindAttackTest, TheDefendersKindDecidesWhatTheLandingAttackersCost) {
    const PlayedRun run = Play(Attack(GetParam().kind));
    ASSERT_EQ(run.Lines("land").size(), 6u) << "all six attackers landed";
    EXPECT_EQ(UnitsAtEnd(run, 1), GetParam().defenderLeft);
    EXPECT_EQ(run.lines.back()["nodes"][1]["owner"], "BLUE");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeKindAttackTest,
                         ::testing::Values(AttackCase{"BUILD", 7}, AttackCase{"TOWER", 9}, AttackCase{"SHIELD", 9}),
                         [](const auto& info) { return std::string(info.param.kind); });

struct ProductionCase {
    const char* kind;
    int produced;  // by BLUE's node 1 in the 4.5 s run, from 4 units, one a second for a producer
};

class NodeKindProductionTest : public ::testing::TestWithParam<ProductionCase> {};

TEST_P(NodeKindProductionTest, OnlyProducingKindsMakeUnitsAndAForgeMakesThemTwiceAsFast) {
    Json scenario = Attack(GetParam().kind, 1.0f);
    scenario["actions"] = Json::array();
    scenario["config"]["MapSettings"]["StartUnitCount"] = 4;
    const PlayedRun run = Play(scenario);
    EXPECT_EQ(UnitsAtEnd(run, 1) - 4, GetParam().produced);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeKindProductionTest,
                         ::testing::Values(ProductionCase{"BUILD", 5}, ProductionCase{"FORGE", 9},
                                           ProductionCase{"TOWER", 5}, ProductionCase{"TRANSIT", 0},
                                           ProductionCase{"SHIELD", 0}),
                         [](const auto& info) { return std::string(info.param.kind); });

// 12 units pay for SIMPLE's upgrade (10): a BUILD node rises, a forge stays SIMPLE.
TEST(NodeKindUpgradeTest, AForgeRefusesAnUpgradeItsUnitsWouldPayFor) {
    for (const char* kind : {"BUILD", "FORGE"}) {
        Json scenario = Attack(kind);
        scenario["actions"] = Json::parse(R"([{"t": 0.5, "upgrade": [1, "BLUE"]}])");
        const PlayedRun run = Play(scenario);
        EXPECT_EQ(run.lines.back()["nodes"][1]["level"], std::string(kind) == "FORGE" ? 1 : 2) << kind;
    }
}

// RED's send at t = 0.5 takes its share of 12 (13 with the unit made in the first frame): the
// map's half when no share was set, or the share a "share" action set for RED before.
TEST(SendShareActionTest, AShareActionDecidesWhatRedsNextSendTakes) {
    for (const auto& [share, sent] : {std::pair(0, 6), std::pair(25, 3), std::pair(50, 6), std::pair(100, 12)}) {
        Json scenario = Attack("SHIELD");
        scenario["map"][0]["type"] = "SHIELD";  // no production: RED holds 12 when it sends
        if (share) scenario["actions"].insert(scenario["actions"].begin(), Json{{"t", 0.1}, {"share", {"RED", share}}});
        const PlayedRun run = Play(scenario);
        EXPECT_EQ(static_cast<int>(run.Lines("launch").size()), sent) << share;
    }
}

// The kinds fixture: BLUE holds a tower, a forge (node 3), a bridge and a shield.
std::shared_ptr<const Scenes::GameContent> KindsContent() {
    return Scenes::GameContent::Load(std::string(HEXCLASH_TEST_DATA) + "/kinds");
}

std::vector<std::string> Notices(const PlayedRun& run) {
    std::vector<std::string> notices;
    for (const Json& line : run.Lines("bus"))
        if (line["type"] == "ShowNoticeEvent") notices.push_back(line["Message"].get<std::string>());
    return notices;
}

TEST(NodeKindTipTest, ALevelStartTellsEachNewKindOnceInTurn) {
    Testing::TempDirectory temp("hexclash-kind-tip");
    const Json scenario = Json::parse(R"({"scene": "Kinds", "bot": false, "duration": 13})");
    const auto content = KindsContent();
    const auto run = [&] {
        ScenarioRunner runner(ScenarioLoader::FromJson(nlohmann::json::parse(scenario.dump()), "test", content));
        runner.SetDataDirectory(temp.Path());
        return PlayedRun::Of(runner);
    };
    const Services::Data::GameSettings::NodeKindSettings kinds =
        content->GameProcessConfig->MapSettings.NodeSettings.StatsConfig.Kinds;
    using Core::NodeType;
    using Gameplay::Map::NodeKindRules;
    EXPECT_EQ(Notices(run()), (std::vector<std::string>{NodeKindRules::Tip(NodeType::TOWER, kinds),
                                                        NodeKindRules::Tip(NodeType::FORGE, kinds),
                                                        NodeKindRules::Tip(NodeType::SHIELD, kinds)}));
    EXPECT_TRUE(Notices(run()).empty()) << "a kind is told once";
}

// Two taps on the forge 0.1 s apart once it holds 12 units (production 2 a second from 10).
TEST(NodeKindRefusalTest, ADoubleTapOnAForgeIsAnsweredWithItsReason) {
    const PlayedRun run = Play(Json::parse(R"({"scene": "Kinds", "bot": false, "duration": 3,
        "actions": [{"t": 2, "tap": 3}, {"t": 2.1, "tap": 3}]})"),
                               KindsContent());
    const auto reasons = run.Values("bus", "UpgradeReason", "type", "GestureRefusedEvent");
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], "NOT_UPGRADABLE");
    EXPECT_EQ(run.lines.back()["nodes"][3]["level"], 1);
}

}  // namespace
