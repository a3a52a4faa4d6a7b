// The battle's moments for show: a capture bursts in the captor's colour at the taken node and
// shakes the camera only when the player lost the node; a landing hits the hex in the lander's
// colour and Clear puts the hex back; an upgrade flashes the new warrior and gives it back its
// own glow; and none of it changes what the game does or the run's random numbers.
#include "Gameplay/FX/MapMomentsFX.h"
#include "Gameplay/GameCamera/CameraMotion.h"
#include "Gameplay/Map/NodeView.h"
#include "Gameplay/Units/Unit.h"
#include "MapFixture.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Core::RaceType;
using Gameplay::FX::MapMomentsFX;

// Plays short battles on a two-node map and checks the effects that MapMomentsFX shows for
// captures, landings and upgrades. The rig builds the map, then a camera motion, then the moments
// bound to both. Tests set the unit counts, send or upgrade through the map controller and step
// frames until the event they wait for arrives. They then read the burst, the hex, the warrior's
// material or the camera. The last test uses the rig as a plain local object to compare a battle
// with and without the effects.
constexpr const char* kDuel = R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})";

// A two-node map with the moments (or without them) and a gameplay camera to shake.
struct MomentsRig {
    // The map must exist before Init, which takes its controller. The camera is created in both
    // variants, so that only the moments differ between them. Without them the moments pointer
    // stays null and PlayingBurst must not be called.
    void Build(bool withMoments = true) {
        map.Build(kDuel);
        motion = &map.World.CreateObject("Gameplay Camera").AddComponent<Gameplay::GameCamera::CameraMotion>();
        if (!withMoments) return;
        moments = &map.World.CreateObject("Moments").AddComponent<MapMomentsFX>();
        moments->Init(map.Map(), map.Config.MapSettings, RaceType::BLUE, motion);
    }
    Engine::Color HexColour(RaceType race) const {
        for (const auto& entry : map.Config.MapSettings.NodeSettings.RaceSettings)
            if (entry.Race == race) return entry.HexAlbedoColor;
        return {};
    }
    Engine::MeshRenderer& Hex(int index) {
        return *map.Node(index).GetComponent<Gameplay::Map::NodeView>()->HexRenderer();
    }
    // Returns the first burst found playing, or null when all are idle.
    const Engine::ParticleSystem* PlayingBurst() const {
        for (const auto* burst : moments->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>())
            if (burst->IsPlaying()) return burst;
        return nullptr;
    }
    // Sends from `from` to `to` until `to` changes hands; the camera's state at that moment.
    bool ShakingWhenTaken(int from, int to) {
        // An empty value means that the node has not been taken yet, which is different from taken
        // without a shake; the loop below depends on this.
        std::optional<bool> shaking;
        // The camera is read inside the event, not after the frame, so a shake has to be under way
        // by the time this handler runs. The handler is added after Init has run.
        map.Map().NodeTakenEvent().Add(this, [&](int index, RaceType) {
            if (index == to) shaking = motion->IsMoving();
        });
        // 20 units fill a SIMPLE node and half of them leave, so 10 attackers meet a single
        // defender and the node is sure to fall.
        map.SetUnits(from, 20);
        map.SetUnits(to, 1);
        map.Map().TryMoveUnitsToNode(map.Node(from), map.Node(to));
        // 600 frames of 1/60 s cap the wait at 10 s, so a node that never falls cannot hang the
        // test.
        for (int frame = 0; frame < 600 && !shaking; ++frame) map.Step();
        // The handler refers to a local variable by reference, so it has to be removed before this
        // method returns.
        map.Map().NodeTakenEvent().RemoveAllOf(this);
        // A time-out also reads as no shake; the caller's check of the new owner tells the two
        // apart.
        return shaking.value_or(false);
    }

    Testing::MapFixture map;
    Gameplay::GameCamera::CameraMotion* motion = nullptr;
    MapMomentsFX* moments = nullptr;
};

class MapMomentsFXTest : public ::testing::Test, protected MomentsRig {};

struct CaptureCase {
    const char* name;
    int from, to;
    RaceType captor;
    bool shakes;
};

class CaptureMomentTest : public MapMomentsFXTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureMomentTest, BurstsInTheCaptorsColourAndShakesOnlyForThePlayersLoss) {
    const CaptureCase& c = GetParam();
    Build();
    EXPECT_EQ(ShakingWhenTaken(c.from, c.to), c.shakes);
    // Stops the test if the capture did not happen, as the burst checks would mean nothing.
    ASSERT_EQ(map.Node(c.to).MyOwner(), c.captor);
    const Engine::ParticleSystem* burst = PlayingBurst();
    ASSERT_NE(burst, nullptr) << "a capture burst plays";
    EXPECT_EQ(burst->Settings().startColor, HexColour(c.captor));
    const glm::vec3 at = burst->GetTransform().Position();
    EXPECT_NEAR(at.x, map.Node(c.to).MyPosition().x, 1e-3f);
    EXPECT_NEAR(at.z, map.Node(c.to).MyPosition().z, 1e-3f);
}

// The player is BLUE and starts on node 0, so the attack from 1 to 0 is the player's loss and the
// reverse is a gain.
INSTANTIATE_TEST_SUITE_P(Captures, CaptureMomentTest,
                         ::testing::Values(CaptureCase{"PlayerLosesANode", 1, 0, RaceType::RED, true},
                                           CaptureCase{"PlayerTakesANode", 0, 1, RaceType::BLUE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapMomentsFXTest, LandingHitsTheHexInTheLandersColourAndClearPutsItBack) {
    Build();
    bool landed = false;
    map.Map().UnitLanding().Add(this, [&](int index, RaceType, Core::WarriorLevel) { landed |= index == 1; });
    // Half of 8 leave, and 4 attackers cannot empty a node of 20. The hex therefore stays RED's,
    // and a blue glow can only come from the hit.
    map.SetUnits(0, 8);
    map.SetUnits(1, 20);
    map.Map().TryMoveUnitsToNode(map.Node(0), map.Node(1));
    for (int frame = 0; frame < 600 && !landed; ++frame) map.Step();
    ASSERT_TRUE(landed);
    // The landing was noticed during the previous step; one more frame lets the effect show on the
    // hex.
    map.Step();
    map.Map().UnitLanding().RemoveAllOf(this);

    EXPECT_GT(Hex(1).GetTransform().LocalScale().x, 1.0f) << "the hex widens";
    const Engine::Color glow = Hex(1).GetMaterial(0).Emission();
    const Engine::Color blue = HexColour(RaceType::BLUE);
    ASSERT_GT(glow.b, 0.0f) << "the hex glows";
    // Comparing the ratio of red to blue leaves brightness out, as the glow's strength may vary.
    // BLUE gives 0.9 / 0.1 = 9 and RED 0.2 / 0.8 = 0.25, so the two cannot be confused. The check
    // above rules out a division by zero.
    EXPECT_NEAR(glow.r / glow.b, blue.r / blue.b, 1e-3f) << "in the attacker's colour";

    moments->Clear();
    // No frame runs after Clear, so the hex has to be back at once and not fade.
    EXPECT_EQ(Hex(1).GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Hex(1).GetMaterial(0).Emission(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(MapMomentsFXTest, UpgradeFlashesTheNewWarriorThenGivesItsOwnGlowBack) {
    Build();
    map.SetUnits(0, 20);
    map.Map().TryUpgradeNode(&map.Node(0), RaceType::BLUE);
    map.Step();
    // Fetched after the upgrade, because the warrior shown belongs to the new level.
    Gameplay::Units::Unit* warrior = map.Node(0).GetComponent<Gameplay::Map::NodeView>()->Model();
    ASSERT_NE(warrior, nullptr);
    Engine::MeshRenderer& part = *warrior->GetGameObject().GetComponentInChildren<Engine::MeshRenderer>();
    const Engine::Color flashed = part.GetMaterial().Emission();
    // Waits 0.1 s past the flash, so the same material now shows its lasting glow.
    map.Run(MapMomentsFX::FLASH_SECONDS + 0.1f);
    const Engine::Color own = part.GetMaterial().Emission();
    EXPECT_GT(flashed.r + flashed.g + flashed.b, own.r + own.g + own.b + 0.5f) << "the warrior flashed white";
    for (const auto& entry : map.Config.MapSettings.NodeSettings.RaceSettings)
        if (entry.Race == RaceType::BLUE) {
            EXPECT_EQ(own, entry.UnitEmissionColor);
        }
}

// The same battle with and without the moments: the same counts, owners and random numbers.
TEST(MapMomentsFXLeavesTheGameAlone, SameBattleSameOutcome) {
    // The next random number stands for the whole sequence: one extra draw by the effects would
    // leave the generator at another position, even if counts and owners still matched.
    struct Outcome {
        int first, second;
        RaceType firstOwner, secondOwner;
        uint32_t nextRandom;
        bool operator==(const Outcome&) const = default;
    };
    const auto battle = [](bool withMoments) {
        MomentsRig run;
        run.Build(withMoments);
        // Seeded after Build, so numbers drawn while setting up do not count and both battles
        // start from the same state.
        run.map.World.GetRandom().seed(42);
        run.map.SetUnits(0, 15);
        run.map.SetUnits(1, 6);
        run.map.Map().TryMoveUnitsToNode(run.map.Node(0), run.map.Node(1));
        run.map.Run(4.0f);
        // The 4 s before this are longer than the 3 s cool-down. The return send is asked of node
        // 1 whoever owns it by then, so both runs make the same requests.
        run.map.Map().TryMoveUnitsToNode(run.map.Node(1), run.map.Node(0));
        run.map.Run(6.0f);
        return Outcome{run.map.Node(0).UnitCount(), run.map.Node(1).UnitCount(), run.map.Node(0).MyOwner(),
                       run.map.Node(1).MyOwner(), static_cast<uint32_t>(run.map.World.GetRandom()())};
    };
    EXPECT_EQ(battle(true), battle(false));
}

}  // namespace
