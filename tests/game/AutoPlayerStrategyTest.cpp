// The autoplayer's choice of move on small maps: the cheapest capture of an unowned node, a group
// gathered when one node is not enough, an upgrade of a full node, a reinforcement of a node its
// enemy neighbour could take, and no second send at a target already on its way. The player is
// BLUE; the nodes of each layout lie on one line, each the neighbour of the next.
#include "MapFixture.h"

#include "Gameplay/AI/AutoMapView.h"
#include "Gameplay/AI/AutoStrategy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::AI::AutoMove;

struct StrategyCase {
    const char* name;
    std::vector<const char*> owners;  // node i at (0, i)
    std::vector<int> units;
    AutoMove::Kind kind;
    std::vector<int> sources;
    int target;
};

std::string LineLayout(const std::vector<const char*>& owners) {
    std::string nodes;
    for (size_t i = 0; i < owners.size(); ++i)
        nodes += (i ? ", " : "") + std::string(R"({"q": 0, "r": )") + std::to_string(i) + R"(, "owner": ")" +
                 owners[i] + "\"}";
    return R"({"nodes": [)" + nodes + "]}";
}

class AutoPlayerStrategyTest : public testing::TestWithParam<StrategyCase> {
protected:
    void Build(const std::vector<const char*>& owners, const std::vector<int>& units) {
        _map.AutoUpdate = false;  // the units stay as set
        _map.Build(LineLayout(owners));
        for (size_t i = 0; i < units.size(); ++i) _map.SetUnits(static_cast<int>(i), units[i]);
        _view.emplace(_map.Map(), RaceType::BLUE);
        _strategy.emplace(*_view, Gameplay::AI::AutoStrategy::Profile{}, _noise);
    }
    std::optional<AutoMove> Decide() {
        _view->Refresh();
        return _strategy->Decide(0.0f);
    }

    Testing::MapFixture _map;
    std::optional<Gameplay::AI::AutoMapView> _view;
    Gameplay::AI::AutoNoise _noise{1};
    std::optional<Gameplay::AI::AutoStrategy> _strategy;
};

TEST_P(AutoPlayerStrategyTest, ChoosesTheMove) {
    const StrategyCase& c = GetParam();
    Build(c.owners, c.units);
    const auto move = Decide();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Type, c.kind);
    EXPECT_EQ(move->Sources, c.sources);
    EXPECT_EQ(move->Target, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, AutoPlayerStrategyTest,
    testing::Values(
        // Any one unit takes an unowned node; the rest of a send is lost on arrival.
        StrategyCase{
            "UnownedNodeTakenWithTheSmallestSend", {"BLUE", "NONE", "BLUE"}, {12, 0, 4}, AutoMove::Kind::SEND, {2}, 1},
        // 4 units from the neighbour are short of 5 neutral units and what they produce meanwhile;
        // the node behind it sends along, over its own land.
        StrategyCase{
            "TwoNodesGatheredForANeutralNode", {"BLUE", "BLUE", "NEUTRAL"}, {9, 9, 5}, AutoMove::Kind::SEND, {1, 0}, 2},
        StrategyCase{"FullNodeUpgraded", {"BLUE", "RED"}, {20, 3}, AutoMove::Kind::UPGRADE, {}, 0},
        // RED could send 10 at a node of 2; the node behind it, out of the enemy's reach, helps.
        StrategyCase{"PressedNodeReinforced", {"BLUE", "BLUE", "RED"}, {9, 2, 20}, AutoMove::Kind::SEND, {0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayerStrategyTest, TargetWithUnitsOnTheWayIsNotSentToAgain) {
    Build({"BLUE", "NONE"}, {4, 0});
    const auto first = Decide();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Target, 1);
    EXPECT_FALSE(Decide()) << "the units sent are still on their way";
}

TEST_F(AutoPlayerStrategyTest, NodeThatCannotSendIsNoSource) {
    Build({"BLUE", "NONE"}, {1, 0});  // fewer than the two units a send needs
    EXPECT_FALSE(Decide());
}

}  // namespace
