// Node statistics: the combat arithmetic in 32-bit floats, capture and the starting gift, levels,
// capacities and the upgrade rule, and the order of the events the node and its view rely on.
#include "Gameplay/Map/NodeStats.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Core::NodeType;
using Core::RaceType;
using Core::UpgradeRefusal;
using Core::WarriorLevel;
using Gameplay::Map::INodeInfo;
using Gameplay::Map::NodeStats;

// Returns a fresh copy each time, so a test may shorten or extend the table without touching the
// others.
NodeStats::NodeStatsConfig FullConfig() {
    NodeStats::NodeStatsConfig config;
    // Each row holds a level, the units an upgrade from that level costs, and the most units the
    // level can hold: SIMPLE pays 5 and holds 20.
    config.Thresholds = {{WarriorLevel::BASE, 2, 8},
                         {WarriorLevel::SIMPLE, 5, 20},
                         {WarriorLevel::STRONG, 10, 30},
                         {WarriorLevel::ADVANCED, 15, 40},
                         {WarriorLevel::TOP, 20, 50}};
    // Deliberately above BASE's capacity of 8, so a gift to a BASE node also exercises the clamp.
    config.StartCountForNewUnit = 10;
    return config;
}

// Records every event of one NodeStats, in the order raised.
struct EventLog {
    // The handlers are registered with this object's address, so the log must stay where it is
    // while the node raises events. Tests create it after filling the node, which keeps the
    // filling out of the record.
    explicit EventLog(NodeStats& stats) {
        stats.UpdateStatsEvent().Add(this, &EventLog::OnUpdate);
        stats.ChangeOwnerEvent().Add(this, &EventLog::OnChangeOwner);
        stats.LevelUpEvent().Add(this, &EventLog::OnLevelUp);
    }
    // Each entry stores the value read during the event, not afterwards, so the log also shows
    // what state a handler finds.
    void OnUpdate(INodeInfo& info) { Entries.push_back("update:" + std::to_string(info.UnitCount())); }
    void OnChangeOwner(INodeInfo& info) { Entries.push_back("owner:" + std::to_string(info.Level())); }
    void OnLevelUp(INodeInfo& info) { Entries.push_back("levelup:" + std::to_string(info.Level())); }
    std::vector<std::string> Entries;
};

class NodeStatsTest : public ::testing::Test {
protected:
    // A node of `owner` at `level` holding `units` (filled by reinforcements, which cannot
    // exceed the level's capacity).
    static std::unique_ptr<NodeStats> MakeNode(RaceType owner, WarriorLevel level, int units,
                                               std::vector<NodeStats::RacePowerMultiplier> powers = {}) {
        auto stats = std::make_unique<NodeStats>(FullConfig(), std::move(powers), NodeType::BUILD, owner, level);
        // The units carry the node's own race, so each call is a reinforcement and not a hit.
        // Tests that depend on the exact count assert it afterwards.
        for (int i = 0; i < units; ++i) stats->AddUnit(owner, level);
        return stats;
    }

    Engine::World _world;
};

// One attack by a single unit; the two powers are the race multipliers given to the node for BLUE
// and RED.
struct DamageCase {
    WarriorLevel Defender;
    WarriorLevel Attacker;
    float DefenderPower;
    float AttackerPower;
    float Expected;
};

TEST_F(NodeStatsTest, DamageIsAttackerStrengthOverDefenderStrength) {
    // Strength is the level number times the race power, with a BASE defender counted as 1. STRONG
    // against a SIMPLE attacker gives 1 / 2 = 0.5, TOP at power 0.5 gives 1 / (4 * 0.5) = 0.5, and
    // a BASE attacker has strength 0 and does no damage.
    const DamageCase cases[] = {
        {WarriorLevel::BASE, WarriorLevel::SIMPLE, 1, 1, 1.0f},
        {WarriorLevel::SIMPLE, WarriorLevel::SIMPLE, 1, 1, 1.0f},
        {WarriorLevel::STRONG, WarriorLevel::SIMPLE, 1, 1, 0.5f},
        {WarriorLevel::SIMPLE, WarriorLevel::TOP, 1, 1, 4.0f},
        {WarriorLevel::BASE, WarriorLevel::ADVANCED, 1, 1, 3.0f},
        {WarriorLevel::ADVANCED, WarriorLevel::SIMPLE, 1, 1, 1.0f / 3.0f},
        {WarriorLevel::SIMPLE, WarriorLevel::BASE, 1, 1, 0.0f},
        {WarriorLevel::SIMPLE, WarriorLevel::SIMPLE, 2, 1, 0.5f},
        {WarriorLevel::STRONG, WarriorLevel::STRONG, 1, 1.5f, 1.5f},
        {WarriorLevel::TOP, WarriorLevel::SIMPLE, 0.5f, 1, 0.5f},
    };
    for (const DamageCase& c : cases) {
        auto node = MakeNode(RaceType::BLUE, c.Defender, 0,
                             {{RaceType::BLUE, c.DefenderPower}, {RaceType::RED, c.AttackerPower}});
        NodeStats& stats = *node;
        // The comparison is exact, so a change in the precision or order of the arithmetic that
        // rounds differently fails here, most likely in the case of one third.
        EXPECT_EQ(stats.CalculateDamage(RaceType::BLUE, RaceType::RED, c.Attacker), c.Expected)
            << "defender level " << static_cast<int>(c.Defender) << ", attacker level " << static_cast<int>(c.Attacker);
    }
}

TEST_F(NodeStatsTest, RacePowerIsTheFirstEntryAndOneWhenMissing) {
    // RED is listed twice and BLUE not at all. The first RED entry wins and BLUE falls back to 1,
    // so the damage between SIMPLE units is 2.5 / 1 = 2.5.
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::SIMPLE, 0, {{RaceType::RED, 2.5f}, {RaceType::RED, 7.0f}});
    NodeStats& stats = *node;
    EXPECT_EQ(stats.GetRacePower(RaceType::RED), 2.5f);
    EXPECT_EQ(stats.GetRacePower(RaceType::NEUTRAL), 1.0f);
    EXPECT_EQ(stats.CalculateDamage(RaceType::BLUE, RaceType::RED, WarriorLevel::SIMPLE), 2.5f);
}

// The first number in UnitsAfterEachHit is the starting count, so {5, 2} describes a single hit.
struct HitsCase {
    const char* Name;
    WarriorLevel Defender;
    WarriorLevel Attacker;
    std::vector<int> UnitsAfterEachHit;
    float RemovalPerUnit;  // what the node tells of those hits beforehand
};

// Damage accumulates in 32-bit floats; whole units are taken once the sum reaches 1 and the
// fractional rest is dropped.
TEST_F(NodeStatsTest, EnemyHitsAccumulateInFloatsAndDropTheRest) {
    // Three hits of 1/3 add up to 1 and take a unit on the third. Hits of 2/3 reach 4/3 on the
    // second, take one unit and lose the remaining 1/3; were it kept, the third hit would complete
    // another unit.
    const HitsCase cases[] = {
        {"three thirds make exactly one unit",
         WarriorLevel::ADVANCED,
         WarriorLevel::SIMPLE,
         {10, 10, 10, 9, 9, 9, 8},
         1.0f / 3.0f},
        {"two thirds take one unit every second hit",
         WarriorLevel::ADVANCED,
         WarriorLevel::STRONG,
         {10, 10, 9, 9, 8, 8, 7},
         0.5f},
        {"a halving defender loses one per two hits",
         WarriorLevel::STRONG,
         WarriorLevel::SIMPLE,
         {10, 10, 9, 9, 8},
         0.5f},
        {"an ADVANCED unit takes three at once", WarriorLevel::BASE, WarriorLevel::ADVANCED, {5, 2}, 3.0f},
        {"a BASE attacker does nothing to a held node", WarriorLevel::SIMPLE, WarriorLevel::BASE, {10, 10, 10}, 0.0f},
    };
    for (const HitsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto node = MakeNode(RaceType::BLUE, c.Defender, c.UnitsAfterEachHit.front());
        NodeStats& stats = *node;
        ASSERT_EQ(stats.UnitCount(), c.UnitsAfterEachHit.front());
        // The forecast includes the loss from dropped rests: damage 2/3 needs two hits per unit,
        // so it reports 0.5 and not 2/3.
        EXPECT_FLOAT_EQ(stats.RemovalPerUnit(RaceType::RED, c.Attacker), c.RemovalPerUnit);
        // Index 0 is the starting count, so the hits begin at 1.
        for (size_t hit = 1; hit < c.UnitsAfterEachHit.size(); ++hit) {
            stats.AddUnit(RaceType::RED, c.Attacker);
            EXPECT_EQ(stats.UnitCount(), c.UnitsAfterEachHit[hit]) << "after hit " << hit;
            // No case takes the last unit, so ownership must never change here.
            EXPECT_EQ(stats.RaceOwner(), RaceType::BLUE);
        }
    }
}

TEST_F(NodeStatsTest, ReinforcementAddsOneUpToCapacityAndIsLostWhenFull) {
    // One short of SIMPLE's capacity of 20, so the first reinforcement fits and the second does
    // not.
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::SIMPLE, 19);
    NodeStats& stats = *node;
    EventLog log(stats);
    // The arriving unit's level plays no part for a friendly node: a TOP unit still adds exactly
    // one.
    stats.AddUnit(RaceType::BLUE, WarriorLevel::TOP);
    EXPECT_EQ(stats.UnitCount(), 20);
    EXPECT_EQ(log.Entries, std::vector<std::string>{"update:20"});

    stats.AddUnit(RaceType::BLUE, WarriorLevel::SIMPLE);
    EXPECT_EQ(stats.UnitCount(), 20);
    EXPECT_EQ(log.Entries.size(), 1u) << "a unit lost at a full node raises nothing";
}

// Count, owner and level each raise an update, three in all, before the single owner event. A
// handler of the owner event therefore finds the capture complete.
TEST_F(NodeStatsTest, CaptureRaisesTwoUpdatesThenChangeOwnerAndDropsToBase) {
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::STRONG, 1);
    NodeStats& stats = *node;
    EventLog log(stats);
    stats.AddUnit(RaceType::RED, WarriorLevel::STRONG);  // damage 1 takes the last unit

    EXPECT_EQ(stats.RaceOwner(), RaceType::RED);
    EXPECT_EQ(stats.WarriorLevel(), WarriorLevel::BASE);
    EXPECT_EQ(stats.UnitCount(), 0);
    // The unit count first, then owner and level, then the owner event with the level already BASE.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"update:0", "update:0", "update:0", "owner:0"}));
}

TEST_F(NodeStatsTest, EmptyOrUnownedNodeFallsToTheFirstEnemyWhateverItsDamage) {
    const RaceType owners[] = {RaceType::NONE, RaceType::NEUTRAL, RaceType::BLUE};
    for (RaceType owner : owners) {
        // With no units inside, the defender's high level gives no protection.
        auto node = MakeNode(owner, WarriorLevel::TOP, 0);
        NodeStats& stats = *node;
        // A BASE attacker does 0 damage, so the capture cannot come from the damage sum; an empty
        // node falls to any enemy arrival.
        stats.AddUnit(RaceType::RED, WarriorLevel::BASE);
        EXPECT_EQ(stats.RaceOwner(), RaceType::RED) << "owner " << static_cast<int>(owner);
        EXPECT_EQ(stats.Level(), 0);
    }
}

TEST_F(NodeStatsTest, DamageBelowOneUnitSurvivesTheCapture) {
    // 0.5 damage takes an empty STRONG node; the half is kept and completes the next hit.
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::STRONG, 0);
    NodeStats& stats = *node;
    stats.AddUnit(RaceType::RED, WarriorLevel::SIMPLE);
    ASSERT_EQ(stats.RaceOwner(), RaceType::RED);
    // The node needs units again before the next hit, because an empty one would be captured
    // instead of counting damage.
    stats.AddStartingNumberUnits();
    ASSERT_EQ(stats.UnitCount(), 8);  // BASE capacity

    // RED owns the node now, so BLUE counts as an enemy here.
    stats.AddUnit(RaceType::BLUE, WarriorLevel::BASE);  // 0 damage: 0.5 + 0 stays below one
    EXPECT_EQ(stats.UnitCount(), 8);
    stats.AddUnit(RaceType::NEUTRAL, WarriorLevel::SIMPLE);  // 0.5 + 1 = 1.5: one unit, rest dropped
    EXPECT_EQ(stats.UnitCount(), 7);
    // The sum restarted at 0 after the last hit, so this damage of 1 takes exactly one unit by
    // itself.
    stats.AddUnit(RaceType::NEUTRAL, WarriorLevel::SIMPLE);
    EXPECT_EQ(stats.UnitCount(), 6);
}

TEST_F(NodeStatsTest, OwnerHandlerMayAddTheGiftWhileTheCaptureIsOnTheStack) {
    struct GiftOnCapture {
        NodeStats* Stats;
        void OnChangeOwner(INodeInfo&) { Stats->AddStartingNumberUnits(); }
    };
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::SIMPLE, 1);
    NodeStats& stats = *node;
    GiftOnCapture gift{&stats};
    // The handler runs inside AddUnit, so nothing after the owner event may overwrite the count it
    // sets. The hit does 4 damage to a single unit, and the excess must not eat into the gift
    // either.
    stats.ChangeOwnerEvent().Add(&gift, &GiftOnCapture::OnChangeOwner);
    stats.AddUnit(RaceType::RED, WarriorLevel::TOP);

    EXPECT_EQ(stats.RaceOwner(), RaceType::RED);
    EXPECT_EQ(stats.UnitCount(), 8) << "the gift of 10 is clamped to BASE's capacity";
    // The 8 units are well above BASE's threshold of 2, so the refusal comes from the level alone.
    EXPECT_FALSE(stats.IsCanUpgrade()) << "a BASE node never upgrades on request";
}

struct UpgradeCase {
    WarriorLevel Level;
    int Units;
    UpgradeRefusal Expected;
};

TEST_F(NodeStatsTest, UpgradeNeedsTheThresholdALevelAboveBaseAndRoomToRise) {
    // SIMPLE and STRONG are tried one unit below their thresholds and exactly on them. BASE with 8
    // and TOP with 50 hold more than their thresholds of 2 and 20, so only the level can refuse
    // them.
    const UpgradeCase cases[] = {
        {WarriorLevel::BASE, 8, UpgradeRefusal::BASE_LEVEL}, {WarriorLevel::SIMPLE, 4, UpgradeRefusal::TOO_FEW_UNITS},
        {WarriorLevel::SIMPLE, 5, UpgradeRefusal::NONE},     {WarriorLevel::STRONG, 9, UpgradeRefusal::TOO_FEW_UNITS},
        {WarriorLevel::STRONG, 10, UpgradeRefusal::NONE},    {WarriorLevel::ADVANCED, 15, UpgradeRefusal::NONE},
        {WarriorLevel::TOP, 50, UpgradeRefusal::TOP_LEVEL},
    };
    for (const UpgradeCase& c : cases) {
        auto node = MakeNode(RaceType::BLUE, c.Level, c.Units);
        NodeStats& stats = *node;
        ASSERT_EQ(stats.UnitCount(), c.Units);
        EXPECT_EQ(stats.CheckUpgrade(), c.Expected)
            << "level " << static_cast<int>(c.Level) << " with " << c.Units << " units";
        // The yes-or-no answer must agree with the detailed reason in every case.
        EXPECT_EQ(stats.IsCanUpgrade(), c.Expected == UpgradeRefusal::NONE);
    }
}

TEST_F(NodeStatsTest, HighestLevelComesFromTheThresholdsButMaxLevelIsAlwaysTop) {
    NodeStats::NodeStatsConfig config = FullConfig();
    config.Thresholds.resize(3);  // BASE .. STRONG
    NodeStats stats(config, {}, NodeType::TRANSIT, RaceType::BLUE, WarriorLevel::STRONG);
    // Fills STRONG to its capacity of 30, far above the threshold of 10, so too few units cannot
    // be the reason for the refusal below.
    for (int i = 0; i < 30; ++i) stats.AddUnit(RaceType::BLUE, WarriorLevel::STRONG);

    // MaxLevels() follows the shortened table and gives STRONG, while MaxLevel() stays at TOP's
    // number whatever the table holds.
    EXPECT_EQ(stats.MaxLevels(), 2);
    EXPECT_EQ(stats.MaxLevel(), 4);
    EXPECT_FALSE(stats.IsCanUpgrade());
    stats.LevelUp();  // unchecked: pays, but the level stays at the top the thresholds allow
    EXPECT_EQ(stats.Level(), 2);
    // STRONG's threshold was still paid: 30 - 10 = 20.
    EXPECT_EQ(stats.UnitCount(), 20);
    // Numbers outside the table go to its nearest end, here BASE below and STRONG above.
    EXPECT_EQ(stats.ConvertIntToLevelClamped(-3), WarriorLevel::BASE);
    EXPECT_EQ(stats.ConvertIntToLevelClamped(9), WarriorLevel::STRONG);
}

TEST_F(NodeStatsTest, LevelUpPaysTheOldThresholdThenRisesThenRaisesLevelUp) {
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::SIMPLE, 12);
    NodeStats& stats = *node;
    EventLog log(stats);
    stats.LevelUp();
    EXPECT_EQ(stats.WarriorLevel(), WarriorLevel::STRONG);
    // The price is that of the level being left: 12 - 5 = 7. Paying STRONG's threshold of 10 would
    // leave 2.
    EXPECT_EQ(stats.UnitCount(), 7);
    EXPECT_EQ(stats.MaxUnitAmount(), 30);
    // Payment and new level raise one update each, both after the units are paid; the level-up
    // event comes last and already reports level 2.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"update:7", "update:7", "levelup:2"}));
}

TEST_F(NodeStatsTest, LevelUpWithFewerUnitsThanTheThresholdLeavesNone) {
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::BASE, 1);
    NodeStats& stats = *node;
    // LevelUp does not check the price, so one unit against a threshold of 2 must stop at 0 and
    // not go to -1.
    stats.LevelUp();  // the automatic BASE -> SIMPLE step pays BASE's threshold of 2
    EXPECT_EQ(stats.UnitCount(), 0);
    EXPECT_EQ(stats.WarriorLevel(), WarriorLevel::SIMPLE);
}

TEST_F(NodeStatsTest, UnitCountStaysWithinZeroAndCapacity) {
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::BASE, 0);
    NodeStats& stats = *node;
    stats.AddStartingNumberUnits();
    EXPECT_EQ(stats.UnitCount(), 8);
    // Taking more than the node holds empties it: 8 - 20 ends at 0.
    stats.TakeUnits(20);
    EXPECT_EQ(stats.UnitCount(), 0);
    stats.AddStartingNumberUnits();
    // The refilled node pays BASE's threshold, 8 - 2 = 6, and the next gift then fits whole: 6 +
    // 10 = 16.
    stats.LevelUp();
    EXPECT_EQ(stats.UnitCount(), 6);
    stats.AddStartingNumberUnits();
    EXPECT_EQ(stats.UnitCount(), 16) << "SIMPLE holds up to 20";
}

TEST_F(NodeStatsTest, EverySetterRaisesUpdateEvenWithoutAChange) {
    auto node = MakeNode(RaceType::BLUE, WarriorLevel::SIMPLE, 3);
    NodeStats& stats = *node;
    EventLog log(stats);
    // Taking nothing leaves the count at 3 and still raises an update, so listeners cannot treat
    // an update as proof of a change.
    stats.TakeUnits(0);
    stats.SendChangeStats();
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"update:3", "update:3"}));
}

TEST_F(NodeStatsTest, ConstructionKeepsTheStartLevelAndRaisesNothing) {
    NodeStats::NodeStatsConfig config = FullConfig();
    config.Thresholds.resize(2);  // BASE, SIMPLE
    // ADVANCED has no row in the shortened table. The constructor neither clamps nor refuses it;
    // the lookups below, which need the row, are what throw.
    NodeStats stats(config, {}, NodeType::BUILD, RaceType::RED, WarriorLevel::ADVANCED);
    EXPECT_EQ(stats.Level(), 3) << "the start level is stored as given";
    EXPECT_EQ(stats.UnitCount(), 0);
    EXPECT_THROW(stats.MaxUnitAmount(), std::out_of_range);
    EXPECT_THROW(stats.GetUpgradeThreshold(), std::out_of_range);
}

TEST_F(NodeStatsTest, ALevelListedTwiceIsRefused) {
    NodeStats::NodeStatsConfig config = FullConfig();
    // A second row for SIMPLE, which the constructor has to reject even though its numbers differ
    // from the first.
    config.Thresholds.push_back({WarriorLevel::SIMPLE, 1, 1});
    try {
        NodeStats stats(config, {}, NodeType::BUILD, RaceType::RED, WarriorLevel::SIMPLE);
        FAIL() << "a repeated level must be refused";
    } catch (const std::invalid_argument& error) {
        // The message must name the level by number, SIMPLE being 1, so that the faulty row can be
        // found. An exception of another type is not caught here and fails the test.
        EXPECT_NE(std::string(error.what()).find("level 1"), std::string::npos) << error.what();
    }
}

}  // namespace
