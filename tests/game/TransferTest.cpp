// Sending units: the share that leaves, the waves and their line across the travel direction,
// path transfers hop by hop, what travelling units carry, cancellation, and a scene destroyed
// while units are in the air.
#include "CaseName.h"
#include "MapFixture.h"

#include "Gameplay/Units/Unit.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Units::Unit;
using Testing::MapFixture;

// One UnitLaunched signal with the game time at which it was heard. A unit on a path raises one
// per hop, so from and to name the ends of that hop, not of the whole transfer.
struct Launch {
    int from;
    int to;
    RaceType race;
    WarriorLevel level;
    float time;
};
// One UnitLanding signal. Units passing through a middle node raise none, so a path transfer gives
// one entry per unit however many hops it makes.
struct Landing {
    int node;
    RaceType race;
    WarriorLevel level;
    float time;
};

// A map whose nodes never produce (TRANSIT), so counts change only by transfers: a BLUE sender
// (0) with a RED neighbour to the north (1) and a neutral node far off (2) that keeps the level
// undecided whatever the two do.
constexpr const char* FRONT = R"({"nodes": [{"q": 0, "r": 0, "type": "TRANSIT", "owner": "BLUE"},
                                           {"q": 0, "r": 1, "type": "TRANSIT", "owner": "RED"},
                                           {"q": 5, "r": 0, "type": "TRANSIT", "owner": "NEUTRAL"}]})";

class TransferTest : public ::testing::Test {
protected:
    void SetUp() override { map.Config.MapSettings.StartUnitCount = 0; }

    // The signals belong to the map, so the listeners can only be added once it is built, and a
    // test has to call Build before its first send or the first wave, which leaves inside the
    // call, would go unrecorded. Settings a test changes are written to map.Config before this
    // call.
    void Build(const char* layout) {
        map.Build(layout);
        map.Map().UnitLaunched().Add(this, [this](int from, int to, RaceType race, WarriorLevel level) {
            launches.push_back({from, to, race, level, Engine::Time::Now()});
        });
        map.Map().UnitLanding().Add(this, [this](int node, RaceType race, WarriorLevel level) {
            landings.push_back({node, race, level, Engine::Time::Now()});
        });
    }

    const Services::Data::GameSettings::MoveUnitSettings& MoveSettings() const {
        return map.Config.MapSettings.TransferSettings.MoveSettings;
    }
    // Calls the sending node directly, without the map's choice between a straight send and a
    // path, so tests use it between neighbours. Path tests go through TryMoveUnitsToNode instead.
    void Send(int from, int to) { map.Node(from).MoveUnitsToNode(map.Node(to), MoveSettings()); }

    // The travelling units now on their way.
    std::vector<Unit*> FlyingUnits() {
        // Walks the whole active scene, since the fixture keeps no list of units. The filter drops
        // inactive objects and units of other types. The pointers are borrowed from the scene, so
        // read them before stepping the world again.
        std::vector<Unit*> flying;
        for (const auto& root : map.World.Scenes().ActiveScene()->Roots())
            for (Unit* unit : root->GetComponentsInChildren<Unit>())
                if (unit->GetGameObject().ActiveInHierarchy() && unit->UnitConfig().UnitType == Unit::UnitType::MOVED)
                    flying.push_back(unit);
        return flying;
    }

    MapFixture map;
    std::vector<Launch> launches;
    std::vector<Landing> landings;
};

// sent is units times multiplier, rounded to the nearest whole number with exact halves going to
// the even one.
struct AmountCase {
    int units;
    float multiplier;
    int sent;
};

class TransferAmountTest : public TransferTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(TransferAmountTest, TheShareRoundsHalvesToEvenAndLeavesAtOnce) {
    const AmountCase& c = GetParam();
    map.Config.MapSettings.NodeSettings.NumberUnitsMovedMultiplier = c.multiplier;
    Build(FRONT);
    map.SetUnits(0, c.units);
    // The target holds more than the largest share sent, 10, so it is never taken and its count
    // simply falls by one for each landing.
    map.SetUnits(1, 20);
    // Read before the send, because sending lowers the count that the share is worked out from.
    EXPECT_EQ(map.Node(0).SendAmount(), c.sent);
    Send(0, 1);
    EXPECT_EQ(map.Node(0).UnitCount(), c.units - c.sent);
    EXPECT_FALSE(map.Node(0).IsRestored()) << "the cool-down starts even when nothing leaves";
    map.Run(3.0f);
    EXPECT_EQ(launches.size(), static_cast<size_t>(c.sent));
    EXPECT_EQ(landings.size(), static_cast<size_t>(c.sent));
    EXPECT_EQ(map.Node(1).UnitCount(), 20 - c.sent);
    EXPECT_EQ(map.Node(0).UnitCount(), c.units - c.sent) << "nothing comes back";
}

// 5 and 7 units at 0.5 give 2.5 and 3.5, which become 2 and 4, so neither plain rounding up nor
// truncation passes both. 1 unit gives 0.5, which becomes 0: a send that launches nothing. 6 at
// 0.33 gives 1.98, which becomes 2.
INSTANTIATE_TEST_SUITE_P(Cases, TransferAmountTest,
                         ::testing::Values(AmountCase{5, 0.5f, 2}, AmountCase{7, 0.5f, 4}, AmountCase{4, 0.5f, 2},
                                           AmountCase{1, 0.5f, 0}, AmountCase{6, 0.33f, 2}, AmountCase{10, 1.0f, 10},
                                           AmountCase{10, 0.0f, 0}),
                         [](const auto& info) {
                             return Testing::CaseName("Units", info.param.units, "Share", info.param.multiplier);
                         });

TEST_F(TransferTest, UnitsLeaveInWavesOfColumAmountPushDelayApart) {
    Build(FRONT);
    map.SetUnits(0, 14);
    map.SetUnits(1, 20);
    Send(0, 1);  // 7 units, waves of 3
    map.Run(2.0f);
    ASSERT_EQ(launches.size(), 7u);
    std::vector<int> waves;
    std::vector<float> waveTimes;
    // Launches are grouped by time: one that comes more than 1e-4 s after the start of the current
    // wave opens a new one. The first launch finds waveTimes empty and so opens a wave, which is
    // why waves.back() has an element to count in.
    for (const Launch& launch : launches) {
        if (waveTimes.empty() || launch.time - waveTimes.back() > 1e-4f) {
            waveTimes.push_back(launch.time);
            waves.push_back(0);
        }
        ++waves.back();
    }
    EXPECT_EQ(waves, (std::vector<int>{3, 3, 1}));
    // Launches happen on frame steps, so a gap can miss PushDelay by up to a frame.
    for (size_t i = 1; i < waveTimes.size(); ++i)
        EXPECT_NEAR(waveTimes[i] - waveTimes[i - 1], MoveSettings().PushDelay, MapFixture::FRAME + 1e-4f);
    for (const Launch& launch : launches) {
        EXPECT_EQ(launch.from, 0);
        EXPECT_EQ(launch.to, 1);
    }
}

// The sender's index also fixes the length of the trip: node 3 is 3 - sender hops away, so sender
// 2 is a neighbour and sender 0 has two nodes to pass.
struct DurationCase {
    int sender;  // on a line of BLUE nodes 0, 1, 2 leading to RED's node 3
    int units;
};

class TransferDurationTest : public TransferTest, public ::testing::WithParamInterface<DurationCase> {};

// What the map tells of a transfer's length is when its last unit lands, straight or hop by hop.
TEST_P(TransferDurationTest, TheLastUnitLandsWhenTheMapSaysItWould) {
    const DurationCase& c = GetParam();
    Build(R"({"nodes": [{"q": 0, "r": 0, "type": "TRANSIT", "owner": "BLUE"},
                        {"q": 0, "r": 1, "type": "TRANSIT", "owner": "BLUE"},
                        {"q": 0, "r": 2, "type": "TRANSIT", "owner": "BLUE"},
                        {"q": 0, "r": 3, "type": "TRANSIT", "owner": "RED"},
                        {"q": 5, "r": 0, "type": "TRANSIT", "owner": "NEUTRAL"}]})");
    map.SetUnits(c.sender, c.units);
    map.SetUnits(3, 30);
    // Taken before the send, which lowers the sender's count. With 14 units it is 7, so RED's 30
    // are never used up and the target keeps its owner.
    const int amount = map.Node(c.sender).SendAmount();
    const float expected = map.Map().TransferSeconds(amount, 3 - c.sender);
    const float sentAt = Engine::Time::Now();
    map.Map().TryMoveUnitsToNode(map.Node(c.sender), map.Node(3));
    // The extra second lets a late unit still land and be recorded, so lateness shows up in the
    // time check below instead of as a missing landing.
    map.Run(expected + 1.0f);
    ASSERT_EQ(static_cast<int>(landings.size()), amount);
    EXPECT_NEAR(landings.back().time - sentAt, expected, 2 * MapFixture::FRAME);
}

// In turn: three waves over one hop, a single unit over one hop, three waves over three hops, and
// one full wave of 3 over two hops. Together they vary the launching time and the travelling time
// separately.
INSTANTIATE_TEST_SUITE_P(Cases, TransferDurationTest,
                         ::testing::Values(DurationCase{2, 14}, DurationCase{2, 2}, DurationCase{0, 14},
                                           DurationCase{1, 6}));

TEST_F(TransferTest, AWaveIsALineAcrossTheTravelDirectionCentredOnIt) {
    Build(FRONT);
    map.SetUnits(0, 6);
    map.SetUnits(1, 20);
    Send(0, 1);  // the first wave of 3 leaves inside the call, travelling north (+z)
    std::vector<float> across;
    // No frame runs between the send and this loop, so the units are still at their starting
    // points around node 0, at the origin.
    for (Unit* unit : FlyingUnits()) {
        const glm::vec3 start = unit->MyTransform().Position();
        EXPECT_NEAR(start.z, 0.0f, 1e-4f);
        across.push_back(start.x);
    }
    // The order in which the scene yields units is not part of what is tested, so the offsets are
    // sorted before being matched from left to right.
    std::sort(across.begin(), across.end());
    ASSERT_EQ(across.size(), 3u);
    EXPECT_NEAR(across[0], -0.5f, 1e-4f);
    EXPECT_NEAR(across[1], 0.0f, 1e-4f);
    EXPECT_NEAR(across[2], 0.5f, 1e-4f);
}

TEST_F(TransferTest, APathTransferVanishesOnTheMiddleNodeAndLandsOnTheTarget) {
    Build(R"({"nodes": [{"q": 0, "r": 0, "type": "TRANSIT", "owner": "BLUE"},
                        {"q": 0, "r": 1, "type": "TRANSIT", "owner": "BLUE"},
                        {"q": 0, "r": 2, "type": "TRANSIT", "owner": "RED"},
                        {"q": 5, "r": 0, "type": "TRANSIT", "owner": "NEUTRAL"}]})");
    map.SetUnits(0, 8);
    map.SetUnits(1, 5);
    map.SetUnits(2, 10);
    int groupSends = 0;
    map.Map().MoveGroupUnitsEvent().Add(&groupSends, [&groupSends] { ++groupSends; });
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(2));
    // Checked before any frame runs: the event is raised inside the call, once for the transfer
    // and not once per unit.
    EXPECT_EQ(groupSends, 1);
    EXPECT_EQ(map.Node(0).UnitCount(), 4);
    map.Run(5.0f);
    // Half of 8 is 4 units, each launched once per hop, which makes 8 launches but only 4
    // landings. The index ranges below also require the whole group to leave node 0 before its
    // first unit leaves node 1.
    ASSERT_EQ(launches.size(), 8u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(std::pair(launches[i].from, launches[i].to), std::pair(0, 1)) << i;
    for (size_t i = 4; i < 8; ++i) EXPECT_EQ(std::pair(launches[i].from, launches[i].to), std::pair(1, 2)) << i;
    ASSERT_EQ(landings.size(), 4u);
    for (const Landing& landing : landings) EXPECT_EQ(landing.node, 2);
    EXPECT_EQ(map.Node(1).UnitCount(), 5) << "units passing through leave the middle node alone";
    EXPECT_EQ(map.Node(2).UnitCount(), 6);
}

TEST_F(TransferTest, UnitsKeepTheRaceAndLevelTheirSenderHadWhenTheyLeft) {
    Build(FRONT);
    map.SetUnits(0, 20);
    map.SetUnits(1, 20);
    Send(0, 1);  // 10 units in four waves
    map.Node(0).TryUpgrade();
    ASSERT_EQ(map.Node(0).MyLevel(), WarriorLevel::STRONG);
    map.Step();
    // With its count at zero, the sender falls to the single RED unit added next. Upgrade and
    // capture both come while later waves are still waiting to leave, so a launch that read the
    // node's present state would show STRONG or RED.
    map.SetUnits(0, 0);
    map.Node(0).AddUnit(RaceType::RED, WarriorLevel::SIMPLE, nullptr);
    ASSERT_EQ(map.Node(0).MyOwner(), RaceType::RED);
    map.Run(3.0f);
    ASSERT_EQ(launches.size(), 10u) << "taking the sender does not stop its transfer";
    for (const Launch& launch : launches) {
        EXPECT_EQ(launch.race, RaceType::BLUE);
        EXPECT_EQ(launch.level, WarriorLevel::SIMPLE);
    }
    ASSERT_EQ(landings.size(), 10u);
    for (const Landing& landing : landings) EXPECT_EQ(landing.level, WarriorLevel::SIMPLE);
}

TEST_F(TransferTest, LaterUnitsOfAGroupFollowTheTargetsNewOwner) {
    Build(FRONT);
    map.SetUnits(0, 12);
    map.SetUnits(1, 2);
    // The change of owner falls inside the first wave of 3: its third unit already reinforces, as
    // does the whole second wave.
    Send(0, 1);  // 6 units: two take the node, four reinforce it
    map.Run(3.0f);
    EXPECT_EQ(map.Node(1).MyOwner(), RaceType::BLUE);
    EXPECT_EQ(map.Node(1).UnitCount(), 4 + 4);  // the starting gift, then four reinforcements
}

TEST_F(TransferTest, CancellingStopsBeforeTheNextWaveAndUnsentUnitsAreLost) {
    Build(FRONT);
    map.SetUnits(0, 14);
    map.SetUnits(1, 20);
    Send(0, 1);  // 7 units; the first wave of 3 is already in the air
    // The full share was taken from the sender at the send, 14 - 7 = 7, and the stop does not give
    // back the 4 units that never left. The target loses only the 3 launched, 20 - 3 = 17.
    map.Node(0).StopAllMovingProcess();
    map.Run(3.0f);
    EXPECT_EQ(launches.size(), 3u);
    EXPECT_EQ(landings.size(), 3u) << "units in the air still land";
    EXPECT_EQ(map.Node(1).UnitCount(), 17);
    EXPECT_EQ(map.Node(0).UnitCount(), 7);
}

// A second send runs beside the first; a stop (the level decided, the win pose) reaches both,
// and a send after the stop launches as usual.
TEST_F(TransferTest, AStopReachesEveryTransferStillLaunching) {
    Build(FRONT);
    map.SetUnits(0, 20);
    map.SetUnits(1, 20);
    Send(0, 1);  // 10 units in four waves
    // A send starts the cool-down, so it is ended by hand to let the second send go while the
    // first still has waves to launch. The second takes half of the remaining 10.
    map.Node(0).ManualRestore();
    Send(0, 1);  // 5 more, while the first is still launching
    map.Node(0).StopAllMovingProcess();
    map.Run(3.0f);
    EXPECT_EQ(launches.size(), 3u + 3u) << "only the first wave of each";

    map.Node(0).ManualRestore();
    // Half of 5 is 2.5, which rounds to the even 2, so both units fit in one wave.
    Send(0, 1);  // 2 of the 5 left
    map.Run(3.0f);
    EXPECT_EQ(launches.size(), 3u + 3u + 2u);
}

TEST_F(TransferTest, DestroyingTheSceneWithUnitsInTheAirIsSafe) {
    map.World.Scenes().Register("Empty", [](Engine::Scene&) {});
    Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "BLUE"},
                        {"q": 0, "r": 2, "owner": "RED"}, {"q": 5, "r": 0, "owner": "NEUTRAL"}]})");
    map.SetUnits(0, 20);
    map.SetUnits(1, 20);
    map.SetUnits(2, 20);
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(2));  // along a path
    map.Map().TryMoveUnitsToNode(map.Node(1), map.Node(2));  // straight
    map.Run(0.5f);
    // Without units in the air the rest of the test would prove nothing, so this stops it early if
    // the half second above no longer suits the travel time.
    ASSERT_FALSE(FlyingUnits().empty());
    // Some units may have landed already, so the final check compares with this count and not with
    // zero.
    const size_t landedBefore = landings.size();
    ASSERT_TRUE(map.World.Scenes().LoadScene("Empty"));
    // The map is checked as gone only after this step. The long run that follows gives any
    // transfer still pending time to show itself as a further landing.
    map.Step();
    EXPECT_FALSE(map.Scene.Map);
    map.Run(5.0f);
    EXPECT_EQ(landings.size(), landedBefore) << "nothing lands on a destroyed map";
}

}  // namespace
