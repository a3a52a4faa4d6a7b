// The map node: its neighbours on every shipped layout, production, arrivals,
// capture with its starting gift and development, cool-down events, upgrades and start-up.
#include "CaseName.h"
#include "MapFixture.h"
#include "UnitTestSupport.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Map/NodeView.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::NodeType;
using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Map::MapNode;
using Testing::MapFixture;

// --- neighbours ---

std::vector<std::string> ShippedLayouts() {
    // The folder is read when the suite below is instantiated, so a new .json layout gets its own
    // case without a change here. The stem, such as "x" for "x.json", is the name that
    // LevelLayout::Load takes.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Scenes::LevelLayout::DefaultLevelsDirectory()))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    return names;
}

// The axial neighbours in the order of the sides: north, south, north-east, north-west,
// south-west, south-east.
std::vector<int> AxialNeighbours(const Scenes::LevelLayout& layout, size_t index) {
    // The order of this table is part of the expected result, because the lists are compared as
    // vectors. For a node at (2, 1) the hexes looked up are (2, 2), (2, 0), (3, 1), (1, 2), (1, 1)
    // and (3, 0).
    static const std::pair<int, int> OFFSETS[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 1}, {-1, 0}, {1, -1}};
    // Lookup from a hex to its position in layout.Nodes; if two nodes shared a hex, the later
    // index would replace the earlier one.
    std::map<std::pair<int, int>, int> indexAt;
    for (size_t i = 0; i < layout.Nodes.size(); ++i)
        indexAt[{layout.Nodes[i].Q, layout.Nodes[i].R}] = static_cast<int>(i);
    std::vector<int> expected;
    for (const auto& [dq, dr] : OFFSETS) {
        // A hex without a node is skipped and leaves no placeholder, so a node at the edge gets a
        // shorter list with the remaining sides still in order.
        const auto found = indexAt.find({layout.Nodes[index].Q + dq, layout.Nodes[index].R + dr});
        if (found != indexAt.end()) expected.push_back(found->second);
    }
    return expected;
}

class MapNodeNeighboursTest : public ::testing::TestWithParam<std::string> {};

// Comparing whole vectors catches a missing, extra or repeated neighbour as well as a wrong order.
// It relies on map.Node(i) being the i-th node of the layout.
TEST_P(MapNodeNeighboursTest, AreExactlyTheAxialNeighboursInTheOrderOfTheSides) {
    MapFixture map;
    const auto layout = Scenes::LevelLayout::Load(GetParam());
    map.Build(layout);
    for (size_t i = 0; i < layout.Nodes.size(); ++i) {
        std::vector<int> found;
        for (const auto& neighbour : map.Node(static_cast<int>(i)).Neighbours()) found.push_back(neighbour.Index());
        EXPECT_EQ(found, AxialNeighbours(layout, i)) << GetParam() << " node " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLayouts, MapNodeNeighboursTest, ::testing::ValuesIn(ShippedLayouts()),
                         [](const auto& info) { return Testing::CaseName(info.param); });

TEST(MapNodeNeighbours, AGapNeverLinksDistantNodes) {
    MapFixture map;
    // Two hexes apart straight north, and two columns apart: 32 units, beyond the 30-unit reach.
    map.Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 2, "owner": "RED"},
                            {"q": 2, "r": -1, "owner": "RED"}, {"q": 2, "r": 0}]})");
    // Only nodes 0 and 1 can be expected to stand alone: nodes 2 and 3, at (2, -1) and (2, 0), are
    // one step apart in the same column.
    EXPECT_TRUE(map.Node(0).Neighbours().empty());
    EXPECT_TRUE(map.Node(1).Neighbours().empty());
}

// --- production ---

struct ProductionCase {
    const char* name;
    const char* type;
    RaceType owner;
    WarriorLevel startLevel;
    // The gain over the count right after Build, not the total.
    int expectedAfterFourSeconds;
};

class MapNodeProductionTest : public ::testing::TestWithParam<ProductionCase> {};

TEST_P(MapNodeProductionTest, ProducesOnlyWhenBuildOwnedAndAboveBase) {
    const ProductionCase& c = GetParam();
    MapFixture map;
    map.Config.MapSettings.StartUnitCount = 0;
    // Far longer than the 4 s run, so a node at BASE cannot develop and begin to produce before
    // the count is read.
    map.Config.MapSettings.NodeSettings.BasicUnitDevelopmentTime = 100.0f;
    // RED and BLUE are listed whatever the case, because they own the two far nodes and Build
    // throws for a start owner without a start level.
    map.Level.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::NONE, WarriorLevel::BASE},
                                                        {c.owner, c.startLevel},
                                                        {RaceType::RED, WarriorLevel::SIMPLE},
                                                        {RaceType::BLUE, WarriorLevel::SIMPLE}};
    const std::string owner{Core::NameOf(c.owner)};
    // The node under test, with two races far away so that no winner stops production.
    map.Build(std::string(R"({"nodes": [{"q": 0, "r": 0, "type": ")") + c.type + R"(", "owner": ")" + owner +
              R"("}, {"q": 4, "r": 0, "owner": "RED"}, {"q": 4, "r": 1, "owner": "BLUE"}]})");
    // Read after Build, so units held at the start do not count. The first unit comes in the first
    // frame and the next ones a little over a second apart, at about 0, 1, 2 and 3 s, which makes
    // 4 in the 4 s run.
    const int start = map.Node(0).UnitCount();
    map.Run(4.0f);
    EXPECT_EQ(map.Node(0).UnitCount() - start, c.expectedAfterFourSeconds);
}

// NEUTRAL produces like a playing race, while NONE does not. TOP is no faster than SIMPLE, and a
// TRANSIT node yields nothing even at TOP.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapNodeProductionTest,
    ::testing::Values(ProductionCase{"BuildSimple", "BUILD", RaceType::BLUE, WarriorLevel::SIMPLE, 4},
                      ProductionCase{"BuildNeutral", "BUILD", RaceType::NEUTRAL, WarriorLevel::SIMPLE, 4},
                      ProductionCase{"BuildTop", "BUILD", RaceType::RED, WarriorLevel::TOP, 4},
                      ProductionCase{"BuildAtBase", "BUILD", RaceType::BLUE, WarriorLevel::BASE, 0},
                      ProductionCase{"TransitSimple", "TRANSIT", RaceType::BLUE, WarriorLevel::SIMPLE, 0},
                      ProductionCase{"TransitTop", "TRANSIT", RaceType::NEUTRAL, WarriorLevel::TOP, 0},
                      ProductionCase{"Unowned", "BUILD", RaceType::NONE, WarriorLevel::SIMPLE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// BLUE holds node 0 and RED node 1. A capture here would leave a single race on the map, so the
// tests that capture a node use TRIO instead.
constexpr const char* DUEL = R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})";
// Two neighbours and a neutral node far off, so that taking one of the two decides nothing.
constexpr const char* TRIO = R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"},
                                           {"q": 4, "r": 0, "owner": "NEUTRAL"}]})";

class MapNodeTest : public ::testing::Test {
protected:
    // Runs before the test body, and so before Build. Nodes then start empty, and a test that
    // needs a certain count sets it with SetUnits.
    void SetUp() override { map.Config.MapSettings.StartUnitCount = 0; }

    MapFixture map;
};

TEST_F(MapNodeTest, GainsOneUnitAtTheFirstFrameAfterEachSecondUpToCapacity) {
    map.Build(DUEL);
    std::vector<float> gains;
    int last = map.Node(0).UnitCount();
    // At 60 frames a second this is 25 s. Twenty gains need about 20 s, so the remaining seconds
    // show that production stops at capacity.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        map.Step();
        // A frame adds one entry however many units it brought; a double gain would fill the node
        // sooner and leave fewer than 20 entries.
        if (map.Node(0).UnitCount() != last) gains.push_back(Engine::Time::Now());
        last = map.Node(0).UnitCount();
    }
    ASSERT_EQ(gains.size(), 20u);  // SIMPLE holds 20
    // The first unit does not wait a second: it comes with the first step, when the clock reads
    // one FRAME.
    EXPECT_NEAR(gains[0], MapFixture::FRAME, 1e-4f);
    for (size_t i = 1; i < gains.size(); ++i) {
        // A gap must exceed a full second, since a unit is made at the first frame after the
        // second has passed; the upper bound allows two frames of lateness.
        EXPECT_GT(gains[i] - gains[i - 1], 1.0f) << i;
        EXPECT_LE(gains[i] - gains[i - 1], 1.0f + 2 * MapFixture::FRAME) << i;
    }
}

// No frame runs between the arrivals, so production cannot blur the counts: 5 + 1 = 6 for BLUE's
// own unit, then 6 - 1 = 5 for RED's.
TEST_F(MapNodeTest, AnAttackAsksForTheDefenceAndAReinforcementDoesNot) {
    map.Build(DUEL);
    map.SetUnits(0, 5);
    Testing::EventRecorder<Services::Events::NodeAttackedEvent> attacked;
    map.Node(0).AddUnit(RaceType::BLUE, WarriorLevel::SIMPLE, &map.Node(1).MyTransform());
    EXPECT_TRUE(attacked.Records.empty());
    EXPECT_EQ(map.Node(0).UnitCount(), 6);
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, &map.Node(1).MyTransform());
    ASSERT_EQ(attacked.Records.size(), 1u);
    EXPECT_EQ(map.Node(0).UnitCount(), 5);
}

TEST_F(MapNodeTest, CaptureGivesTheStartingGiftAtBaseAndDevelopsAfterTheDevelopmentTime) {
    map.Build(TRIO);
    // One defender falls to one attacker of the same level, so the single RED unit below takes the
    // node. The 4 units found afterwards are the gift.
    map.SetUnits(0, 1);
    Testing::EventRecorder<Services::Events::NodeUpgradeStartEvent> upgrades;
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, &map.Node(1).MyTransform());
    MapNode& taken = map.Node(0);
    EXPECT_EQ(taken.MyOwner(), RaceType::RED);
    EXPECT_EQ(taken.MyLevel(), WarriorLevel::BASE);
    EXPECT_EQ(taken.UnitCount(), 4);
    // This run and the next bracket the development time of 5 s: still BASE at 4.9 s, SIMPLE by
    // 5.1 s.
    map.Run(4.9f);
    EXPECT_EQ(taken.MyLevel(), WarriorLevel::BASE);
    EXPECT_TRUE(upgrades.Records.empty());
    map.Run(0.2f);
    EXPECT_EQ(taken.MyLevel(), WarriorLevel::SIMPLE);
    // BASE's threshold of 5 is paid from the 4 units held, leaving 0; then SIMPLE produces one.
    EXPECT_EQ(taken.UnitCount(), 1);
    ASSERT_EQ(upgrades.Records.size(), 1u);
    EXPECT_EQ(upgrades.Records[0].RaceType, RaceType::RED);
}

TEST_F(MapNodeTest, ASecondCaptureRestartsTheDevelopment) {
    map.Build(TRIO);
    map.SetUnits(0, 1);
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    map.Run(3.0f);
    // Takes away the gift of the first capture, so that a single BLUE unit is enough to take the
    // node back.
    map.SetUnits(0, 0);
    map.Node(0).AddUnit(RaceType::BLUE, WarriorLevel::SIMPLE, nullptr);
    ASSERT_EQ(map.Node(0).MyOwner(), RaceType::BLUE);
    map.Run(4.0f);  // 7 s after the first capture, 4 s after the second
    // Had the first capture's timer survived, it would have fired 5 s after that capture, only 2 s
    // after the second, and the node would be SIMPLE by now. The next run ends 5.1 s after the
    // second capture.
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::BASE);
    map.Run(1.1f);
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::SIMPLE);
}

TEST_F(MapNodeTest, ACaptureEndsTheCoolDownAtOnce) {
    map.Build(TRIO);
    map.Node(0).StartRestoredTimer();
    ASSERT_FALSE(map.Node(0).IsRestored());
    map.SetUnits(0, 0);
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    EXPECT_TRUE(map.Node(0).IsRestored());
    std::vector<int> times;
    // Added after the capture, so that the value reported when the cool-down began is not recorded
    // and any entry must come from a countdown still running.
    map.Node(0).ChangeRestoreTimeEvent().Add(&times, [&times](int t) { times.push_back(t); });
    map.Run(4.0f);
    EXPECT_TRUE(times.empty()) << "the stopped countdown ticked on";
}

struct CoolDownCase {
    int restoreAfterAttackTime;
    std::vector<int> expectedTimes;  // one second apart, the first at once
};

class MapNodeCoolDownTest : public ::testing::TestWithParam<CoolDownCase> {};

// Times are stored with the values, so the test checks both what is reported and when. The
// listeners must be added before StartRestoredTimer, which reports its first value at once.
TEST_P(MapNodeCoolDownTest, CountsDownOnceASecondThenRestores) {
    MapFixture map;
    map.Config.MapSettings.NodeSettings.RestoreAfterAttackTime = GetParam().restoreAfterAttackTime;
    map.Build(DUEL);
    MapNode& node = map.Node(0);
    std::vector<std::pair<int, float>> times;
    std::vector<std::pair<bool, float>> states;
    node.ChangeRestoreTimeEvent().Add(&times, [&times](int t) { times.push_back({t, Engine::Time::Now()}); });
    node.ChangeRestoreStateEvent().Add(&states, [&states](Gameplay::Map::INode& n) {
        states.push_back({n.IsRestored(), Engine::Time::Now()});
    });
    const float start = Engine::Time::Now();
    node.StartRestoredTimer();
    // Runs past the last expected tick: for {3, 2, 1, 0} the ticks end at 3 s and the run at 5 s,
    // so a further tick would show up as an extra value.
    map.Run(static_cast<float>(GetParam().expectedTimes.size()) + 1.0f);

    std::vector<int> values;
    for (size_t i = 0; i < times.size(); ++i) {
        values.push_back(times[i].first);
        // Measured from the start and not from the previous tick, so lateness may not add up over
        // the countdown.
        EXPECT_NEAR(times[i].second - start, static_cast<float>(i), 0.02f) << i;
    }
    EXPECT_EQ(values, GetParam().expectedTimes);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].first);
    EXPECT_TRUE(states[1].first);
    // The node is restored in the same frame as the last reported value, not a second later.
    EXPECT_NEAR(states[1].second, times.back().second, 1e-4f);
    EXPECT_TRUE(node.IsRestored());
}

// A restore time of 0 still takes one second: 0 is reported at once without ending the cool-down,
// and the next tick reports -1 and restores the node, just as 1 gives 1, 0.
INSTANTIATE_TEST_SUITE_P(Cases, MapNodeCoolDownTest,
                         ::testing::Values(CoolDownCase{3, {3, 2, 1, 0}}, CoolDownCase{1, {1, 0}},
                                           CoolDownCase{0, {0, -1}}),
                         [](const auto& info) {
                             return Testing::CaseName("Restore", info.param.restoreAfterAttackTime);
                         });

TEST_F(MapNodeTest, AnUpgradeRaisesStartAtOnceAndCompleteWhenTheNewModelHasGrown) {
    map.Build(DUEL);
    // SIMPLE's upgrade costs 10, so 12 units leave 2. The level, the count and the start event are
    // checked before any frame runs.
    map.SetUnits(0, 12);
    Testing::EventRecorder<Services::Events::NodeUpgradeStartEvent> started;
    Testing::EventRecorder<Services::Events::NodeUpgradeCompleteEvent> completed;
    map.Node(0).TryUpgrade();
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::STRONG);
    EXPECT_EQ(map.Node(0).UnitCount(), 2);
    EXPECT_EQ(started.Records.size(), 1u);
    EXPECT_TRUE(completed.Records.empty());
    // The complete event waits for the new model's scale effect, so the run lasts for that
    // duration plus a small margin.
    map.Run(map.Config.FactorySettings.UnitViewConfig.BigUnit.CreateScaleFXDuration + 0.1f);
    ASSERT_EQ(completed.Records.size(), 1u);
    EXPECT_EQ(completed.Records[0].RaceType, RaceType::BLUE);
}

TEST_F(MapNodeTest, AnUpgradeBelowTheThresholdChangesNothing) {
    map.Build(DUEL);
    // One short of the 10 that the upgrade costs, the closest count that must still be refused.
    map.SetUnits(0, 9);
    map.Node(0).TryUpgrade();
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::SIMPLE);
    EXPECT_EQ(map.Node(0).UnitCount(), 9);
}

TEST_F(MapNodeTest, ANodeStartingAboveBaseHasItsModelAndColourAtOnce) {
    map.Build(DUEL);
    auto* view = map.Node(0).GetComponent<Gameplay::Map::NodeView>();
    ASSERT_TRUE(view->IsModelExist());
    EXPECT_EQ(view->Model()->UnitConfig().Level, WarriorLevel::SIMPLE);
    auto* hex = map.Node(0).GetComponentInChildren<Engine::MeshRenderer>();
    // The race settings are read by position, so entry 3 has to stay BLUE's for this comparison to
    // hold.
    const Engine::Color blueHex = map.Config.MapSettings.NodeSettings.RaceSettings[3].HexAlbedoColor;
    EXPECT_EQ(hex->GetMaterial(Gameplay::Map::NodeView::INNER_HEX_MATTERIAL).Albedo(), blueHex);
    // Longer than the 5 s after which a node at BASE would have developed.
    map.Run(6.0f);
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::SIMPLE) << "no development step for a node above BASE";
}

TEST_F(MapNodeTest, AnUnownedNodeHasNoModel) {
    map.Build(R"({"nodes": [{"q": 0, "r": 0}, {"q": 0, "r": 1, "owner": "RED"}, {"q": 0, "r": 2, "owner": "BLUE"}]})");
    EXPECT_FALSE(map.Node(0).GetComponent<Gameplay::Map::NodeView>()->IsModelExist());
    EXPECT_EQ(map.Node(0).UnitCount(), 0);
}

TEST_F(MapNodeTest, TheWinPoseStopsTheDevelopmentAndRestores) {
    map.Build(TRIO);
    map.SetUnits(0, 0);
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    // Sets up both things the win pose must end: node 0 is at BASE with its development pending,
    // and node 1 is cooling down.
    map.Node(1).StartRestoredTimer();
    map.Node(0).ShowWin();
    map.Node(1).ShowWin();
    EXPECT_TRUE(map.Node(1).IsRestored());
    // Goes beyond the 5 s development time, so a timer that outlived ShowWin would have raised
    // node 0 to SIMPLE.
    map.Run(6.0f);
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::BASE);
}

TEST_F(MapNodeTest, AStartOwnerWithoutAStartLevelIsRefused) {
    // Replaces the whole list and leaves out RED, which owns node 1 of DUEL; Build itself must
    // throw, before any frame runs.
    map.Level.LevelNodeStatsSettings.RaceStartLevels = {{RaceType::BLUE, WarriorLevel::SIMPLE}};
    EXPECT_THROW(map.Build(DUEL), std::invalid_argument);
}

}  // namespace
