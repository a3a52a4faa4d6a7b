// The bot's cycle on a stand-in map: the once-a-second strength check, the alternation of upgrade
// and attack passes, the rising target level, the attack's choice of neighbour with its frame
// costs, and stopping it at any point.
#include "CaseName.h"
#include "FakeNode.h"
#include "RecordingMapController.h"

#include "Gameplay/AI/Bot.h"
#include "Gameplay/AI/FSM/States/AttackState.h"
#include "Gameplay/AI/FSM/States/HexUpgradeState.h"
#include "Gameplay/AI/FSM/States/TroopAccumulationState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::AI::Bot;
using Gameplay::AI::BotActionType;
using Testing::FakeNode;
namespace States = Gameplay::AI::FSM::States;

// Frame counts in the tests read as time at this step: 57 frames are 0.95 s, 60 are one second,
// 180 are three.
constexpr float FRAME = 1.0f / 60.0f;
constexpr RaceType BOT = RaceType::BLUE;
constexpr RaceType PLAYER = RaceType::RED;

// Members are destroyed in reverse order of declaration, so the bot goes first, then the nodes,
// the map that points at them, and the world last. Keep that order when adding fields.
class BotTest : public ::testing::Test {
protected:
    FakeNode& AddNode(RaceType owner, int units = 0, WarriorLevel level = WarriorLevel::SIMPLE) {
        // The index is taken before the vector grows, so nodes are numbered 0, 1, 2 in the order
        // they are added.
        _nodes.push_back(std::make_unique<FakeNode>(_world, static_cast<int>(_nodes.size()), glm::vec3(0), owner));
        FakeNode& node = *_nodes.back();
        node.Units = units;
        node.Level = level;
        // The map gets a plain pointer while `_nodes` keeps ownership. Each node has its own
        // allocation, so this pointer and the returned reference stay valid when later calls grow
        // the vector.
        _map.Nodes.push_back(&node);
        return node;
    }
    Bot& MakeBot(int threshold = 20, bool canThrowToMyNodes = false) {
        // The new bot is built before the assignment destroys the old one, so both exist for a
        // moment. A reference from an earlier call dangles afterwards.
        _bot = std::make_unique<Bot>(Bot::BotSettings{threshold, canThrowToMyNodes}, _map, BOT);
        return *_bot;
    }
    template <typename State>
    bool IsIn() const {
        // The pointer form of the cast gives null for any other state, which reads as false
        // instead of throwing.
        return dynamic_cast<const State*>(_bot->CurrentState()) != nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _world.Step(FRAME);
    }
    // Steps until the bot leaves troop accumulation (its next action flips); that frame's number.
    int RunUntilActionStarts() {
        const BotActionType before = _bot->NextActionType();
        // The limit of 600 frames is ten seconds, so a bot that never acts fails the expectation
        // below instead of hanging the test. That failure is not fatal: the caller still gets a
        // frame number.
        for (int i = 0; i < 600 && _bot->NextActionType() == before; ++i) _world.Step(FRAME);
        EXPECT_NE(_bot->NextActionType(), before) << "the bot never acted";
        return Engine::Time::FrameCount();
    }

    Engine::World _world;
    Testing::RecordingMapController _map;
    std::vector<std::unique_ptr<FakeNode>> _nodes;
    std::unique_ptr<Bot> _bot;
};

TEST_F(BotTest, NewBotAimsAtStrongPlansAnUpgradeAndWaitsForActive) {
    AddNode(BOT, 100);
    Bot& bot = MakeBot();
    EXPECT_EQ(bot.NextActionType(), BotActionType::UPGRADE);
    EXPECT_EQ(bot.TargetLevel(), 2);
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());

    // Three seconds is well past the first check, and 100 units on one node is over the threshold
    // of 20, so only the missing Active() call holds the bot back.
    Frames(180);
    EXPECT_TRUE(_map.Upgrades.empty());
    EXPECT_EQ(bot.NextActionType(), BotActionType::UPGRADE);
}

TEST_F(BotTest, NextActionAlternatesAndTargetLevelStopsAtTop) {
    Bot& bot = MakeBot();
    bot.ChangeNextAction();
    EXPECT_EQ(bot.NextActionType(), BotActionType::ATTACK);
    bot.ChangeNextAction();
    EXPECT_EQ(bot.NextActionType(), BotActionType::UPGRADE);

    // The target starts at 2, so five raises are more than it takes to reach 4; the surplus calls
    // show that it stays there.
    for (int i = 0; i < 5; ++i) bot.UpdateTargetLevel();
    EXPECT_EQ(bot.TargetLevel(), 4);
}

TEST_F(BotTest, DisableBeforeActiveOnlyFlipsTheNextAction) {
    AddNode(BOT, 100);
    Bot& bot = MakeBot();
    bot.Disable();
    EXPECT_EQ(bot.NextActionType(), BotActionType::ATTACK);
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());
    Frames(180);
    EXPECT_TRUE(_map.Upgrades.empty());
    EXPECT_TRUE(_map.Moves.empty());
}

TEST_F(BotTest, FirstCheckComesOneSecondAfterStart) {
    AddNode(BOT, 100, WarriorLevel::SIMPLE);
    MakeBot().Active();
    // The two counts bracket the one-second mark: nothing after 57 frames, one attempt by frame 62
    // (about 1.03 s). The gap leaves room for rounding in the summed frame times.
    Frames(57);  // 0.95 s
    EXPECT_TRUE(_map.Upgrades.empty());
    Frames(5);
    EXPECT_EQ(_map.Upgrades.size(), 1u);
}

struct ThresholdCase {
    int botNodes;
    int totalUnits;  // all in the first node: only the sum counts
    int threshold;
    bool acts;
};

class BotThresholdTest : public BotTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The nodes are already STRONG, the first target level, so no upgrade is expected and the flip of
// the next action from UPGRADE to ATTACK is the sign that the bot acted. At 65 frames only the
// first check has come; a second would need about 120. If the player's 1000 units counted, the
// 39-unit case would average 519 and wrongly act.
TEST_P(BotThresholdTest, ActsWhenTheWholeAveragePerOwnNodeReachesTheThreshold) {
    const ThresholdCase c = GetParam();
    for (int i = 0; i < c.botNodes; ++i) AddNode(BOT, i == 0 ? c.totalUnits : 0, WarriorLevel::STRONG);
    AddNode(PLAYER, 1000);  // another race's units never count
    Bot& bot = MakeBot(c.threshold);
    bot.Active();
    Frames(65);
    EXPECT_EQ(bot.NextActionType() == BotActionType::ATTACK, c.acts);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotThresholdTest,
                         ::testing::Values(ThresholdCase{2, 39, 20, false},  // 39 / 2 = 19
                                           ThresholdCase{2, 40, 20, true},
                                           ThresholdCase{0, 0, 0, true},  // no nodes: 0 / 1 = 0
                                           ThresholdCase{0, 0, 1, false}),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name for each case, so all three
                             // varying inputs go into it.
                             return Testing::CaseName("Nodes", info.param.botNodes, "Units", info.param.totalUnits,
                                                      "Threshold", info.param.threshold);
                         });

TEST_F(BotTest, CycleRunsUpgradeThenAttackThenUpgradeEachAfterASecondOfAccumulation) {
    FakeNode& mine = AddNode(BOT, 100, WarriorLevel::SIMPLE);
    FakeNode& enemy = AddNode(PLAYER, 5);
    mine.LinkWith(enemy);
    // The hook gives each recorded upgrade its effect. The node goes from SIMPLE to STRONG, which
    // meets target 2 and lets the target rise to 3; it is then below target again, so the third
    // pass has something to upgrade.
    _map.OnUpgrade = [](Gameplay::Map::INode& node) {
        auto& fake = static_cast<FakeNode&>(node);
        fake.Level = static_cast<WarriorLevel>(static_cast<int>(fake.Level) + 1);
    };
    Bot& bot = MakeBot();
    bot.Active();
    const int start = Engine::Time::FrameCount();

    const int upgradeFrame = RunUntilActionStarts();
    EXPECT_NEAR(upgradeFrame - start, 60, 1);
    ASSERT_EQ(_map.Upgrades.size(), 1u);
    EXPECT_EQ(_map.Upgrades[0].Node, &mine);
    EXPECT_EQ(_map.Upgrades[0].Race, BOT);
    Frames(1);  // the pass ends a frame after its one attempt: the node reached STRONG
    EXPECT_EQ(bot.TargetLevel(), 3);
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());

    const int attackFrame = RunUntilActionStarts();
    // One frame more than a plain second: the upgrade pass ends a frame after it starts, and only
    // then do the 60 frames of accumulation begin.
    EXPECT_NEAR(attackFrame - upgradeFrame, 61, 1);
    ASSERT_EQ(_map.Moves.size(), 1u);
    EXPECT_EQ(_map.Moves[0].From, &mine);
    EXPECT_EQ(_map.Moves[0].To, &enemy);
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());  // every node had an enemy: done at once

    RunUntilActionStarts();
    ASSERT_EQ(_map.Upgrades.size(), 2u);
    EXPECT_EQ(bot.NextActionType(), BotActionType::ATTACK);
}

// With no attempt to make, the pass ends in the frame it starts, unlike a pass that tries an
// upgrade and ends a frame later. That is why no extra frame is stepped before the checks.
TEST_F(BotTest, UpgradePassWithEveryNodeAtTargetRaisesTargetAndReturnsAtOnce) {
    AddNode(BOT, 100, WarriorLevel::STRONG);
    AddNode(BOT, 100, WarriorLevel::STRONG);
    Bot& bot = MakeBot();
    bot.Active();
    RunUntilActionStarts();
    EXPECT_TRUE(_map.Upgrades.empty());
    EXPECT_EQ(bot.TargetLevel(), 3);
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());
}

TEST_F(BotTest, UpgradePassTriesEachLowNodeOneFrameApartAndKeepsTargetWhenANodeIsAbove) {
    FakeNode& low1 = AddNode(BOT, 100, WarriorLevel::SIMPLE);
    AddNode(BOT, 100, WarriorLevel::TOP);
    FakeNode& low2 = AddNode(BOT, 100, WarriorLevel::BASE);
    // The hook sets STRONG whatever the level was, so the BASE node also reaches the target in one
    // attempt. That leaves the TOP node as the only one off target when the pass ends.
    _map.OnUpgrade = [](Gameplay::Map::INode& node) { static_cast<FakeNode&>(node).Level = WarriorLevel::STRONG; };
    Bot& bot = MakeBot();
    bot.Active();
    RunUntilActionStarts();
    // Enough for the second attempt one frame after the first and for the end of the pass after
    // that. The TOP node between the two low ones costs no frame.
    Frames(3);

    ASSERT_EQ(_map.Upgrades.size(), 2u);
    EXPECT_EQ(_map.Upgrades[0].Node, &low1);
    EXPECT_EQ(_map.Upgrades[1].Node, &low2);
    EXPECT_EQ(_map.Upgrades[1].Frame - _map.Upgrades[0].Frame, 1);
    EXPECT_EQ(bot.TargetLevel(), 2);  // the TOP node is not exactly at the target
    EXPECT_TRUE(IsIn<States::TroopAccumulationState>());
}

struct AttackCase {
    const char* name;
    std::vector<RaceType> neighbourOwners;
    bool canThrowToMyNodes;
    // Several positions are allowed where neighbours are of the same kind, because the test does
    // not fix which of them is picked.
    std::vector<size_t> allowedTargets;  // positions in neighbourOwners; empty: nothing is sent
    int framesAfterPassStart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AttackCase; failures then show the case's name.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class BotAttackTest : public BotTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(BotAttackTest, SendsToTheBestNeighbourKindAfterItsFrameCost) {
    const AttackCase& c = GetParam();
    FakeNode& from = AddNode(BOT, 100);
    std::vector<FakeNode*> neighbours;
    for (RaceType owner : c.neighbourOwners) {
        // Five units per neighbour keep the average above the threshold even when the neighbours
        // are the bot's own: 110 units on 3 nodes give 36 against 20.
        neighbours.push_back(&AddNode(owner, 5));
        from.LinkWith(*neighbours.back());
    }
    Bot& bot = MakeBot(20, c.canThrowToMyNodes);
    bot.ChangeNextAction();  // attack first
    bot.Active();
    const int passStart = RunUntilActionStarts();
    // Longer than the dearest choice, which takes two frames, and far shorter than the next second
    // of accumulation, so no later pass can add moves.
    Frames(3);

    // Own neighbours belong to the bot too and may send units in the same pass, so only moves out
    // of `from` are counted.
    auto sentFromPassNode = [&](const Testing::RecordingMapController::Move& m) { return m.From == &from; };
    const auto moves = std::count_if(_map.Moves.begin(), _map.Moves.end(), sentFromPassNode);
    if (c.allowedTargets.empty()) {
        EXPECT_EQ(moves, 0);
        return;
    }
    // A fatal check, because the search below is dereferenced and would yield the end iterator if
    // no move matched.
    ASSERT_EQ(moves, 1);
    const auto& move = *std::find_if(_map.Moves.begin(), _map.Moves.end(), sentFromPassNode);
    EXPECT_EQ(move.Frame - passStart, c.framesAfterPassStart);
    EXPECT_TRUE(std::ranges::any_of(c.allowedTargets, [&](size_t i) { return move.To == neighbours[i]; }));
}

// The frame costs follow the order of preference: enemy or neutral neighbours are taken in the
// pass's first frame, free ones one frame later, own ones two frames later. In FreeOneFrameLater
// nothing qualifies at frame 0, so either free node, 0 or 2, is hit at frame 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotAttackTest,
    ::testing::Values(
        AttackCase{"NeutralBeforeFree", {RaceType::NONE, RaceType::NEUTRAL, RaceType::NONE}, false, {1}, 0},
        AttackCase{"PlayerBeforeFree", {RaceType::NONE, PLAYER}, false, {1}, 0},
        AttackCase{"FreeOneFrameLater", {RaceType::NONE, BOT, RaceType::NONE}, false, {0, 2}, 1},
        AttackCase{"OwnTwoFramesLaterWhenAllowed", {BOT, BOT}, true, {0, 1}, 2},
        AttackCase{"OwnNeverWhenNotAllowed", {BOT, BOT}, false, {}, 0},
        AttackCase{"NoNeighboursSendsNothing", {}, true, {}, 0}),
    [](const ::testing::TestParamInfo<AttackCase>& info) { return info.param.name; });

TEST_F(BotTest, LevelDecidedWhileAttackPassWaitsEndsThePassWithoutSwitching) {
    FakeNode& from = AddNode(BOT, 100);
    // A free node as the only neighbour is what makes the pass wait; an enemy here would be
    // attacked at once and leave no wait to interrupt.
    from.LinkWith(AddNode(RaceType::NONE));
    Bot& bot = MakeBot();
    bot.ChangeNextAction();
    bot.Active();
    RunUntilActionStarts();  // the pass is waiting a frame before looking at free nodes
    ASSERT_TRUE(IsIn<States::AttackState>());

    bot.Disable();
    // Four seconds would cover both the one-frame wait and a fresh accumulation, so a pass that
    // resumed or a cycle that restarted would show up.
    Frames(240);
    EXPECT_TRUE(_map.Moves.empty());
    EXPECT_TRUE(IsIn<States::AttackState>());
}

// The pass waits a frame before looking at free neighbours; a node the player takes meanwhile
// holds the player's units now and must not send them for the bot.
TEST_F(BotTest, ANodeLostWhileTheAttackPassWaitsSendsNothing) {
    FakeNode& from = AddNode(BOT, 100);
    from.LinkWith(AddNode(RaceType::NONE));
    Bot& bot = MakeBot();
    bot.ChangeNextAction();
    bot.Active();
    RunUntilActionStarts();
    // The owner changes after the pass has begun and without any call to the bot, so the pass has
    // to look at the owner again after its wait.
    from.Owner = PLAYER;
    Frames(3);
    EXPECT_TRUE(_map.Moves.empty());
}

TEST_F(BotTest, ClearedOrDestroyedBotNeverActsAgain) {
    AddNode(BOT, 100, WarriorLevel::SIMPLE);
    MakeBot().Active();
    // Half a second in, the bot is still waiting for its first check, so Clear() has a pending
    // wait to stop.
    Frames(30);
    _bot->Clear();
    Frames(120);
    EXPECT_TRUE(_map.Upgrades.empty());

    MakeBot().Active();  // replaces (destroys) the first bot; this one is destroyed mid-wait
    Frames(30);
    _bot.reset();
    // The world keeps stepping after the bot is gone, so a wait that outlived it would run here on
    // a destroyed object. The map is shared by both halves, so its empty list covers both bots.
    Frames(120);
    EXPECT_TRUE(_map.Upgrades.empty());
}

}  // namespace
