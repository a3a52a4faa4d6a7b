// The map controller: start-up (starting units up to the capacity, given at once, no recount while
// setting up), the recount and the winner, the win pose and Clear, the requests of the player and
// the bot with their refusals, highlights, and the per-race queries.
#include "MapFixture.h"
#include "UnitTestSupport.h"

#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/Map/NodeView.h"
#include "Services/Events/GameEvents.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::RaceType;
using Core::SendRefusal;
using Core::UpgradeRefusal;
using Core::WarriorLevel;
using Gameplay::Map::NodeView;
using Services::Events::ChangeUnitsNumberEvent;
using Testing::MapFixture;

// Builds small maps whose nodes lie in one line and checks how the map controller sets them up,
// counts them, declares a winner and answers requests. A test tunes map.Config or map.Level first
// and calls Build afterwards, because the map takes its settings there. The handlers that Build
// adds collect events in winners, moves, groupMoves and upgrades, which the tests read back.
// SetUnits fixes a node's count, and Run advances the World in frames of 1/60 s where timers or
// tints matter. The parameterised suites derive from this fixture and share its steps.
class MapControllerTest : public ::testing::Test {
protected:
    // The map fixture's default is 3 start units; zero keeps them out of the counts. Tests of
    // starting units set the value again in their own body, which runs after SetUp.
    void SetUp() override { map.Config.MapSettings.StartUnitCount = 0; }

    // The handlers are added after map.Build has initialised the controller, so an event raised
    // during initialisation does not reach them. A test that looks for such events has to register
    // its recorder before calling this.
    void Build(const std::string& layout) {
        map.Build(layout);
        map.Map().SetWinnerEvent().Add(this, [this](RaceType race) { winners.push_back(race); });
        map.Map().MoveUnitsEvent().Add(this, [this] { ++moves; });
        map.Map().MoveGroupUnitsEvent().Add(this, [this] { ++groupMoves; });
        map.Map().UpgradeUnitEvent().Add(this, [this] { ++upgrades; });
    }

    // Is the node's overlay still shown (the win pose hides it)?
    bool IsOverlayShown(int index) {
        // A node index doubles as a child index here, so the overlays must stay in node order
        // under their parent. An index outside the list throws from at() instead of reading past
        // the end.
        const auto& overlays = map.Scene.NodeOverlayParent->Children();
        return overlays.at(static_cast<size_t>(index))->ActiveSelf();
    }

    // Highlights are judged by the albedo on the node's own material, so a tint that was requested
    // but never reached the renderer fails the test.
    Engine::Color HexColor(int index) {
        return map.Node(index)
            .GetComponentInChildren<Engine::MeshRenderer>()
            ->GetMaterial(NodeView::INNER_HEX_MATTERIAL)
            .Albedo();
    }

    MapFixture map;
    std::vector<RaceType> winners;
    int moves = 0;
    int groupMoves = 0;
    int upgrades = 0;
};

// Each pair is the r coordinate and the owner; q stays 0, so nodes whose r differs by one are
// neighbours. A node's index is its place in this list, not its r. The comma is written before
// every entry but the first, and an empty list gives an empty array.
std::string Layout(const std::vector<std::pair<int, const char*>>& nodesAlongNorth) {
    std::string json = R"({"nodes": [)";
    for (size_t i = 0; i < nodesAlongNorth.size(); ++i)
        json += (i ? ", " : "") + std::string(R"({"q": 0, "r": )") + std::to_string(nodesAlongNorth[i].first) +
                R"(, "type": "TRANSIT", "owner": ")" + nodesAlongNorth[i].second + R"("})";
    return json + "]}";
}

// --- start-up ---

TEST_F(MapControllerTest, StartingUnitsAreCappedByCapacityAndNoRecountRunsDuringSetUp) {
    map.Config.MapSettings.StartUnitCount = 5;
    map.Config.MapSettings.NodeSettings.StatsConfig.Thresholds[1].MaxUnitsAmount = 3;  // SIMPLE holds 3
    // RED's entry moves from position 2 to the end of the list, now with BASE. Position 2 then
    // holds BLUE at SIMPLE, so node 1 comes out as BASE only if the start level is looked up by
    // race and not by position.
    map.Level.LevelNodeStatsSettings.RaceStartLevels.push_back({RaceType::RED, WarriorLevel::BASE});
    map.Level.LevelNodeStatsSettings.RaceStartLevels.erase(map.Level.LevelNodeStatsSettings.RaceStartLevels.begin() +
                                                           2);
    // Created before Build, so that a recount during set-up would be recorded and fail the last
    // check.
    Testing::EventRecorder<ChangeUnitsNumberEvent> counts;
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "NONE"}}));
    EXPECT_EQ(map.Node(0).UnitCount(), 3) << "SIMPLE node: 5 start units, capped at 3";
    EXPECT_EQ(map.Node(1).MyLevel(), WarriorLevel::BASE);
    EXPECT_EQ(map.Node(1).UnitCount(), 4 + 5) << "BASE node: the gift of 4, then 5 start units";
    EXPECT_EQ(map.Node(2).UnitCount(), 0) << "an unowned node gets no start units";
    EXPECT_TRUE(counts.Records.empty());
}

TEST_F(MapControllerTest, StartingUnitsOfABaseNodeStopAtItsCapacity) {
    map.Config.MapSettings.StartUnitCount = 8;
    // Entry 3 is BLUE's in the fixture's list. The gift and the start units would make 12, two
    // more than fit.
    map.Level.LevelNodeStatsSettings.RaceStartLevels[3] = {RaceType::BLUE, WarriorLevel::BASE};
    Build(Layout({{0, "BLUE"}, {1, "RED"}}));
    EXPECT_EQ(map.Node(0).UnitCount(), 10);  // 4 + 8, BASE holds 10
}

// Start units are given in one step: a count as large as a node's count can be is no slower than
// three, and does not overflow on top of a BASE node's gift.
TEST_F(MapControllerTest, StartingUnitsAsManyAsACountHoldsFillTheNodeAtOnce) {
    constexpr int MOST = std::numeric_limits<int>::max();
    map.Config.MapSettings.StartUnitCount = MOST;
    // All capacities are raised, or SIMPLE would stop at 20 and BASE at 10, far from the limit of
    // an int.
    for (auto& threshold : map.Config.MapSettings.NodeSettings.StatsConfig.Thresholds) threshold.MaxUnitsAmount = MOST;
    // With the gift already in the node, a plain sum would be 4 + MOST, which an int cannot hold.
    // The amount added has to be bounded by the room left, MOST - 4.
    map.Level.LevelNodeStatsSettings.RaceStartLevels[2] = {RaceType::RED, WarriorLevel::BASE};
    Build(Layout({{0, "BLUE"}, {1, "RED"}}));
    EXPECT_EQ(map.Node(0).UnitCount(), MOST);
    EXPECT_EQ(map.Node(1).UnitCount(), MOST) << "BASE node: the gift of 4, then as many as fit";
}

// --- recount and winner ---

TEST_F(MapControllerTest, TheRecountRaisesOneTotalPerOwningRaceInFirstAppearanceOrder) {
    Build(Layout({{0, "RED"}, {1, "NONE"}, {2, "BLUE"}, {3, "RED"}, {4, "NEUTRAL"}}));
    map.SetUnits(0, 2);
    map.SetUnits(2, 5);
    map.SetUnits(4, 1);
    Testing::EventRecorder<ChangeUnitsNumberEvent> counts;
    map.SetUnits(3, 7);  // ends with one statistics change: the last recount is complete
    // SetUnits adds units one by one and can cause several recounts, so only the last three
    // records are read. This has to be an ASSERT: with fewer records, end() - 3 would point before
    // the start of the vector.
    ASSERT_GE(counts.Records.size(), 3u);
    const std::vector<ChangeUnitsNumberEvent> last(counts.Records.end() - 3, counts.Records.end());
    EXPECT_EQ(last[0].Type, RaceType::RED);
    // Node 0 gives 2 and node 3 gives 7. The unowned node 1 adds no record of its own.
    EXPECT_EQ(last[0].Amount, 9);
    EXPECT_EQ(last[1].Type, RaceType::BLUE);
    EXPECT_EQ(last[1].Amount, 5);
    EXPECT_EQ(last[2].Type, RaceType::NEUTRAL);
    EXPECT_EQ(last[2].Amount, 1);
    EXPECT_TRUE(winners.empty());
}

// An empty winner means that the battle goes on. In the cases below RED holds node 0 and another
// owner holds node 1, so the capture in the test is what can decide the battle.
struct WinnerCase {
    const char* name;
    std::vector<std::pair<int, const char*>> nodes;  // along north; node 1 is taken by RED
    std::optional<RaceType> winner;
};

class MapControllerWinnerTest : public MapControllerTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(MapControllerWinnerTest, TheWinnerIsTheOnlyRaceLeftOwningNodes) {
    Build(Layout(GetParam().nodes));
    // Once the node is empty, a single RED unit takes it over at once, with no transfer and no
    // frames to run.
    map.SetUnits(1, 0);
    map.Node(1).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    ASSERT_EQ(map.Node(1).MyOwner(), RaceType::RED);
    // Comparing the whole list also proves that the winner was announced exactly once.
    if (GetParam().winner)
        EXPECT_EQ(winners, std::vector<RaceType>{*GetParam().winner});
    else
        EXPECT_TRUE(winners.empty());
}

// The last three cases differ only in node 2: NONE does not count as an opponent, while NEUTRAL
// and BLUE do. The lambda makes each case's name part of the test name, so GoogleTest needs the
// names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapControllerWinnerTest,
    ::testing::Values(WinnerCase{"TakingTheLastNeutralNodeWins", {{0, "RED"}, {1, "NEUTRAL"}}, RaceType::RED},
                      WinnerCase{"UnownedNodesDoNotBlock", {{0, "RED"}, {1, "BLUE"}, {2, "NONE"}}, RaceType::RED},
                      WinnerCase{"ANeutralNodeLeftBlocks", {{0, "RED"}, {1, "BLUE"}, {2, "NEUTRAL"}}, std::nullopt},
                      WinnerCase{"TheEnemyStillOwnsNodes", {{0, "RED"}, {1, "BLUE"}, {2, "BLUE"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapControllerTest, TheWinnerIsDeclaredOnceAndProductionStops) {
    // These nodes carry no type, where Layout would write TRANSIT. The fixture's Build is
    // bypassed, so the winner handler has to be added by hand.
    map.Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "RED"}, {"q": 0, "r": 1, "owner": "BLUE"}]})");
    map.Map().SetWinnerEvent().Add(this, [this](RaceType race) { winners.push_back(race); });
    map.SetUnits(1, 0);
    map.Node(1).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    ASSERT_EQ(winners, std::vector<RaceType>{RaceType::RED});
    // Read once the winner is known. At one unit per second, production that went on would show
    // within the next two seconds, and SIMPLE's capacity of 20 is too far away to hide it.
    const int units = map.Node(0).UnitCount();
    map.Run(2.0f);
    // Changes the statistics again while RED still owns both nodes, so a recount that forgot the
    // earlier win would announce it twice.
    map.SetUnits(1, 3);
    EXPECT_EQ(winners.size(), 1u);
    EXPECT_EQ(map.Node(0).UnitCount(), units) << "no node produces once a winner exists";
}

TEST_F(MapControllerTest, EveryNodeShowsTheWinPoseThreeSecondsAfterTheWinner) {
    Build(Layout({{0, "RED"}, {1, "BLUE"}}));
    map.SetUnits(1, 0);
    map.Node(1).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    // 2.9 s falls just short of the delay and 0.2 s more makes 3.1 s, so the checks bracket the
    // moment without depending on the exact frame.
    map.Run(2.9f);
    EXPECT_TRUE(IsOverlayShown(0));
    map.Run(0.2f);
    EXPECT_FALSE(IsOverlayShown(0));
    EXPECT_FALSE(IsOverlayShown(1));
}

TEST_F(MapControllerTest, ClearWithinThreeSecondsPreventsTheWinPose) {
    Build(Layout({{0, "RED"}, {1, "BLUE"}}));
    map.SetUnits(1, 0);
    map.Node(1).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    map.Run(2.0f);
    map.Map().Clear();
    // Two seconds before Clear and two after make 4 s, past the time when the pose was due, so an
    // overlay still shown means that the pending pose was dropped.
    map.Run(2.0f);
    EXPECT_TRUE(IsOverlayShown(0));
    EXPECT_TRUE(IsOverlayShown(1));
}

// --- requests ---

struct RefusalCase {
    const char* name;
    WarriorLevel senderStartLevel;
    int units;  // MinAmountInNode is 2
    bool coolingDown;
    SendRefusal refusal;
};

class MapControllerSendTest : public MapControllerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MapControllerSendTest, ASendNeedsALevelAboveBaseTheMinimumUnitsAndARestoredNode) {
    const RefusalCase& c = GetParam();
    map.Level.LevelNodeStatsSettings.RaceStartLevels[3] = {RaceType::BLUE, c.senderStartLevel};
    map.Config.MapSettings.NodeSettings.StatsConfig.StartCountForNewUnit = 0;
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "NEUTRAL"}}));
    map.SetUnits(0, c.units);
    map.SetUnits(1, 10);
    // Starts the cool-down without a send, so the node keeps its 8 units and the timer is the only
    // reason left to refuse.
    if (c.coolingDown) map.Node(0).StartRestoredTimer();
    // Both checks come before the request, because an accepted send changes the units they look
    // at. The target is an enemy neighbour, which is a valid target, so a refusal can only come
    // from the sender and the two answers agree.
    EXPECT_EQ(map.Map().CheckSend(map.Node(0), map.Node(1), RaceType::BLUE), c.refusal);
    EXPECT_EQ(map.Map().CheckSender(map.Node(0), RaceType::BLUE), c.refusal);
    EXPECT_EQ(map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(1)), c.refusal) << "the request answers why";
    const bool sends = c.refusal == SendRefusal::NONE;
    EXPECT_EQ(moves, sends ? 1 : 0);
    // Half of the units leave: 2 become 2 - 2 / 2 = 1. A refusal must leave the count untouched.
    EXPECT_EQ(map.Node(0).UnitCount(), sends ? c.units - c.units / 2 : c.units);
    EXPECT_EQ(groupMoves, 0);
}

// Each refused case breaks one rule only. One unit is below the minimum at an allowed level, 8
// units at BASE are enough and fit its capacity of 10, and the cooling node has both the level and
// the units.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapControllerSendTest,
    ::testing::Values(RefusalCase{"ExactlyTheMinimumSends", WarriorLevel::SIMPLE, 2, false, SendRefusal::NONE},
                      RefusalCase{"OneBelowTheMinimum", WarriorLevel::SIMPLE, 1, false, SendRefusal::TOO_FEW_UNITS},
                      RefusalCase{"StillAtBase", WarriorLevel::BASE, 8, false, SendRefusal::BASE_LEVEL},
                      RefusalCase{"CoolingDown", WarriorLevel::SIMPLE, 8, true, SendRefusal::COOLING_DOWN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapControllerTest, ADistantTargetIsReachedAlongAPathOfOwnNodes) {
    Build(Layout({{0, "BLUE"}, {1, "BLUE"}, {2, "RED"}, {3, "NEUTRAL"}}));
    map.SetUnits(0, 8);
    // Node 2 is two steps away, so the units pass through BLUE's node 1 and the group event is
    // raised in place of the single-step one. Half of the 8 leave.
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(2));
    EXPECT_EQ(groupMoves, 1);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(map.Node(0).UnitCount(), 4);
}

TEST_F(MapControllerTest, NoPathThroughOwnNodesSendsNothing) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "NEUTRAL"}}));
    map.SetUnits(0, 8);
    // The only way to node 2 leads through node 1, which RED owns.
    EXPECT_EQ(map.Map().CheckSend(map.Node(0), map.Node(2), RaceType::BLUE), SendRefusal::NO_PATH);
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(2));
    // Both counters only go up, so a sum of zero means that neither event was raised.
    EXPECT_EQ(groupMoves + moves, 0);
    EXPECT_EQ(map.Node(0).UnitCount(), 8);
    // A refused request must not start the cool-down, or the node would be blocked for a send that
    // never took place.
    EXPECT_TRUE(map.Node(0).IsRestored());
}

// A send to the sender itself used to reach the path transfer, which throws for a path of one.
TEST_F(MapControllerTest, ASendToItselfOrFromAnotherRacesNodeIsRefused) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "NEUTRAL"}}));
    map.SetUnits(0, 8);
    map.SetUnits(1, 8);
    EXPECT_EQ(map.Map().CheckSend(map.Node(0), map.Node(0), RaceType::BLUE), SendRefusal::TARGET_IS_SOURCE);
    // The race passed in is the one asking: the same pair of nodes is refused for BLUE and allowed
    // for RED, the owner of node 1.
    EXPECT_EQ(map.Map().CheckSend(map.Node(1), map.Node(0), RaceType::BLUE), SendRefusal::NOT_OWN_NODE);
    EXPECT_EQ(map.Map().CheckSend(map.Node(1), map.Node(0), RaceType::RED), SendRefusal::NONE);
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(0));
    EXPECT_EQ(groupMoves + moves, 0);
    EXPECT_EQ(map.Node(0).UnitCount(), 8);
    EXPECT_TRUE(map.Node(0).IsRestored());
}

TEST_F(MapControllerTest, UpgradeRequestsPassTheOwnerCheckBeforeTheEvent) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}}));
    // 12 units pay SIMPLE's cost of 10 once; what remains is below the 15 that STRONG asks for, so
    // the second request is refused.
    map.SetUnits(0, 12);
    map.SetUnits(1, 12);
    // A null node gets the same answer as an enemy node, and neither reaches the event.
    EXPECT_EQ(map.Map().TryUpgradeNode(nullptr, RaceType::BLUE), UpgradeRefusal::NOT_OWN_NODE);
    EXPECT_EQ(map.Map().TryUpgradeNode(&map.Node(1), RaceType::BLUE), UpgradeRefusal::NOT_OWN_NODE);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(map.Node(1).MyLevel(), WarriorLevel::SIMPLE);
    EXPECT_EQ(map.Map().TryUpgradeNode(&map.Node(0), RaceType::BLUE), UpgradeRefusal::NONE);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::STRONG);
    EXPECT_EQ(map.Map().TryUpgradeNode(&map.Node(0), RaceType::BLUE), UpgradeRefusal::TOO_FEW_UNITS)
        << "2 units left: cannot rise";
    EXPECT_EQ(upgrades, 2) << "the event follows every request of the owner";
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::STRONG);
}

TEST_F(MapControllerTest, TryShowNodeTintsOnlyOwnNodesAndTheirBorder) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "RED"}}));
    const Engine::Color highlight = map.Config.MapSettings.HighlightColor.SelectedAlbedoColor;
    // Node 2 touches only RED's node 1, so this call must change nothing, while node 1 touches
    // BLUE's node 0 and qualifies.
    map.Map().TryShowNode(map.Node(2), RaceType::BLUE);
    map.Map().TryShowNode(map.Node(1), RaceType::BLUE);
    // The tint takes Duration to complete, so the colours are compared just after it ends.
    map.Run(map.Config.MapSettings.HighlightColor.Duration + 0.05f);
    EXPECT_EQ(HexColor(1), highlight) << "an enemy node bordering an own node";
    EXPECT_NE(HexColor(2), highlight) << "an enemy node bordering none";
    // Entry 2 of the fixture's race settings is RED, the colour node 1 has to return to.
    const Engine::Color redHex = map.Config.MapSettings.NodeSettings.RaceSettings[2].HexAlbedoColor;
    map.Map().HideNeighbourNodes();
    map.Run(map.Config.MapSettings.HighlightColor.Duration + 0.05f);
    EXPECT_EQ(HexColor(1), redHex);
}

TEST_F(MapControllerTest, ShowNeighbourNodesTintsTheNeighboursOfAnOwnNodeOnly) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "NONE"}}));
    const Engine::Color highlight = map.Config.MapSettings.HighlightColor.SelectedAlbedoColor;
    // BLUE asks about a RED node, so its neighbour, node 0, must stay as it is. The wait matters
    // for this negative check too, since a tint needs frames to show.
    map.Map().ShowNeighbourNodes(map.Node(1), RaceType::BLUE);
    map.Run(0.5f);
    EXPECT_NE(HexColor(0), highlight);
    map.Map().ShowNeighbourNodes(map.Node(0), RaceType::BLUE);
    map.Run(0.5f);
    EXPECT_EQ(HexColor(1), highlight);
    // Node 0 is the chosen node itself and node 2 is two steps away, so neither counts as a
    // neighbour.
    EXPECT_NE(HexColor(0), highlight);
    EXPECT_NE(HexColor(2), highlight);
}

TEST_F(MapControllerTest, QueriesPerRace) {
    Build(Layout({{0, "BLUE"}, {1, "RED"}, {2, "BLUE"}}));
    map.SetUnits(0, 3);
    map.SetUnits(2, 4);
    EXPECT_EQ(map.Map().GetUnitsCount(RaceType::BLUE), 7);
    // A race without nodes yields zero and an empty list, not an error.
    EXPECT_EQ(map.Map().GetUnitsCount(RaceType::NEUTRAL), 0);
    EXPECT_TRUE(map.Map().GetNodes(RaceType::NEUTRAL).empty());
    std::vector<int> blue;
    for (const auto& node : map.Map().GetNodes(RaceType::BLUE)) blue.push_back(node.Index());
    EXPECT_EQ(blue, (std::vector<int>{0, 2}));
}

TEST_F(MapControllerTest, NodeIndicesFollowTheLayoutOrder) {
    // The coordinates are out of order on purpose: node 0 is the one at r = 2, so sorting by
    // position would give it another index and its z would not be 32.
    Build(Layout({{2, "BLUE"}, {0, "RED"}, {1, "NONE"}}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map.Node(i).Index(), i);
    EXPECT_FLOAT_EQ(map.Node(0).MyPosition().z, 32.0f);
}

}  // namespace
