// The unit and its view on the real unit template: size, colours and rotation by type and level,
// the grow-in and shrink-out effects and the way back to the factory, the jump, and what a unit
// keeps when it is taken from its pool again.
#include "CaseName.h"
#include "Core/UnitEnumNames.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Units/Unit.h"
#include "Gameplay/Units/UnitView.h"
#include "Models/WarriorModel.h"
#include "UnitTestSupport.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Factories::UnitFactory;
using Gameplay::Units::Unit;
using Gameplay::Units::UnitView;
using Type = Gameplay::Units::Unit::UnitType;
using Animation = ConstPrm::Animation;

// Checks around a moment leave several frames of slack on both sides: 0.1 s is six of these steps.
constexpr float FRAME = 1.0f / 60.0f;

// A storage that only counts what is handed back to it.
class CountingStorage : public Services::Pooling::IFactoryStorage<Unit> {
public:
    // The unit is neither switched off nor put in a pool here, so a test sees only whether this
    // storage was asked.
    void ReturnToStorage(Unit&) override { ++Returned; }
    int Returned = 0;
};

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override { _world.GetLogger().SetEcho(false); }

    // The reference stays in use after Reclaim in several tests, so they rely on a returned unit
    // staying alive at the same address.
    Unit& Take(RaceType race, Type type, WarriorLevel level, const Gameplay::ColorPair& colors) {
        return _factory.GetUnit({race, type, level, colors});
    }
    Unit& TakeRed(Type type = Type::STATIC, WarriorLevel level = WarriorLevel::SIMPLE) {
        return Take(RaceType::RED, type, level, Testing::RED_COLORS);
    }
    static UnitView& ViewOf(Unit& unit) { return *unit.GetComponent<UnitView>(); }
    // Reads one axis, which stands for the whole size only while the scale is uniform. The tests
    // that compare LocalScale with a vec3 check all three axes.
    static float ScaleOf(Unit& unit) { return unit.MyTransform().LocalScale().x; }
    // Shows only the latest trigger. To see an earlier one, it must be read before the next is
    // set, as the grow-in test does inside its callback.
    static std::string TriggerOf(Unit& unit) { return unit.GetComponent<Engine::Animator>()->LastTrigger(); }
    // Legs and body hang on the unit, head and arms on the body.
    static Engine::GameObject* PartOf(Unit& unit, const char* name) {
        // A direct child of the unit wins; otherwise the name is looked up under the body, which
        // must exist. The sword hangs one level deeper, on an arm, so it needs a further
        // FindChild.
        if (Engine::GameObject* part = unit.GetGameObject().FindChild(name)) return part;
        return unit.GetGameObject().FindChild("Body")->FindChild(name);
    }
    static std::vector<Engine::MeshRenderer*> FigureOf(Unit& unit) {
        std::vector<Engine::MeshRenderer*> figure;
        for (auto part : Models::WarriorModel::Parts)
            figure.push_back(PartOf(unit, Models::WarriorModel::PartName(part))->GetComponent<Engine::MeshRenderer>());
        return figure;
    }
    // The comparison is exact, so the colours must reach every material unaltered. EXPECT rather
    // than ASSERT lets the loop go on and report each part that differs.
    static void ExpectColors(Unit& unit, const Gameplay::ColorPair& colors) {
        for (auto* renderer : FigureOf(unit)) {
            EXPECT_EQ(renderer->GetMaterial().Albedo(), colors.Albedo);
            EXPECT_EQ(renderer->GetMaterial().Emission(), colors.Emission);
        }
    }
    // Expected durations, angles and the small scale are read from the settings the factory was
    // built with, so these checks follow a changed default. The literal sizes such as 4.25 do not.
    const Services::Data::GameSettings::UnitViewSettings& View() const { return _settings.UnitViewConfig; }

    // Declaration order matters: the factory is built from the settings, so they come before it,
    // and on teardown the factory goes first and the world last.
    Engine::World _world;
    // Two races with all five levels give ten archetypes, each with a pool size of 2.
    Services::Data::GameSettings::FactorySettings _settings =
        Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 2);
    UnitFactory _factory{_settings};
};

struct SizeCase {
    Type type;
    WarriorLevel level;
    float scale;
};

class UnitSizeTest : public UnitTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UnitSizeTest, ScaleFollowsTypeAndLevel) {
    Unit& unit = TakeRed(GetParam().type, GetParam().level);
    // Exact equality works because each expected size is a multiple of a quarter, which a float
    // holds without rounding. ADVANCED is three steps above BASE: 4 + 3 * 0.25 = 4.75.
    EXPECT_EQ(unit.MyTransform().LocalScale(), glm::vec3(GetParam().scale));
}

// MinScale 4 and ScaleStep 0.25 by default; travelling units use SmallUnit.Scale 2 at any level.
INSTANTIATE_TEST_SUITE_P(ByTypeAndLevel, UnitSizeTest,
                         ::testing::Values(SizeCase{Type::STATIC, WarriorLevel::BASE, 4.0f},
                                           SizeCase{Type::STATIC, WarriorLevel::SIMPLE, 4.25f},
                                           SizeCase{Type::STATIC, WarriorLevel::STRONG, 4.5f},
                                           SizeCase{Type::STATIC, WarriorLevel::ADVANCED, 4.75f},
                                           SizeCase{Type::STATIC, WarriorLevel::TOP, 5.0f},
                                           SizeCase{Type::MOVED, WarriorLevel::BASE, 2.0f},
                                           SizeCase{Type::MOVED, WarriorLevel::TOP, 2.0f}),
                         [](const auto& info) {
                             // Type and level together make each name unique, which GoogleTest
                             // demands within a suite. Level alone would clash, as BASE and TOP
                             // occur for both types.
                             return Testing::CaseName(info.param.type == Type::STATIC ? "Static" : "Moved",
                                                      Core::NameOf(info.param.level));
                         });

TEST_F(UnitTest, InitColoursTheFigureButNotTheSword) {
    Unit& unit = TakeRed();
    ExpectColors(unit, Testing::RED_COLORS);
    // The walk goes from the body to the right arm and then to the sword, because the figure's
    // part list does not include the sword.
    auto* sword = PartOf(unit, Models::WarriorModel::PartName(Models::WarriorPart::ArmRight))
                      ->FindChild(Models::WarriorModel::SwordName)
                      ->GetComponent<Engine::MeshRenderer>();
    EXPECT_NE(sword->GetMaterial().Albedo(), Testing::RED_COLORS.Albedo);
}

TEST_F(UnitTest, InitTurnsToTheRestingYawAndPlaysIdle) {
    Unit& standing = TakeRed(Type::STATIC);
    Unit& moving = TakeRed(Type::MOVED);
    // A standing unit takes its resting yaw from the settings, a travelling one faces straight
    // ahead at 0. The tolerance is in degrees and absorbs the rounding of the way through a
    // quaternion.
    EXPECT_NEAR(Testing::YawOf(standing.MyTransform().Rotation()), View().BigUnit.CreateRotationAngle, 1e-3f);
    EXPECT_NEAR(Testing::YawOf(moving.MyTransform().Rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(TriggerOf(standing), Animation::UNIT_IDLE);
    EXPECT_FALSE(ViewOf(standing).IsHighlighted());
}

TEST_F(UnitTest, HighlightSwitchesTheOutline) {
    Unit& unit = TakeRed();
    unit.EnableHighLight(true);
    EXPECT_TRUE(unit.GetComponent<Engine::Outline>()->Enabled());
    unit.EnableHighLight(false);
    EXPECT_FALSE(unit.GetComponent<Engine::Outline>()->Enabled());
}

// The world is not stepped between the calls, so each request must set its trigger at once and not
// in a later update.
TEST_F(UnitTest, CombatRequestsSetTheirTriggers) {
    Unit& unit = TakeRed();
    unit.ShowAttack();
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_ATTACK);
    unit.ShowDefense();
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_DEFEND);
    unit.ShowWin();
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_DANCE);
}

TEST_F(UnitTest, StandingUnitGrowsInThenCallsBackThenPlaysInitIdle) {
    Unit& unit = TakeRed(Type::STATIC, WarriorLevel::ADVANCED);
    int calls = 0;
    std::string triggerAtCallback;
    unit.ShowCreateFX([&] {
        ++calls;
        triggerAtCallback = TriggerOf(unit);
    });
    // The start size is set inside ShowCreateFX, before any frame runs: 4.75 * 0.01 = 0.0475.
    // Otherwise the unit would show at full size until the first step.
    EXPECT_FLOAT_EQ(ScaleOf(unit), 4.75f * 0.01f);

    // Stops 0.1 s short of the end, and the next run of 0.2 s goes 0.1 s past it, so the callback
    // is pinned to that window.
    _world.RunFor(View().BigUnit.CreateScaleFXDuration - 0.1f, FRAME);
    EXPECT_EQ(calls, 0);
    _world.RunFor(0.2f, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ScaleOf(unit), 4.75f);
    // The callback still sees the idle trigger from Init, so it runs before the init-idle trigger
    // is set. Code that sets a trigger in the callback would have it replaced.
    EXPECT_EQ(triggerAtCallback, Animation::UNIT_IDLE);
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_INIT_IDLE);
}

TEST_F(UnitTest, ASecondGrowInFinishesTheFirstAndBothCallBackOnce) {
    Unit& unit = TakeRed(Type::STATIC, WarriorLevel::ADVANCED);
    int first = 0;
    int second = 0;
    unit.ShowCreateFX([&] { ++first; });
    _world.RunFor(0.1f, FRAME);
    unit.ShowCreateFX([&] { ++second; });
    // No frame has run since the second call, so that call itself must finish the first effect and
    // fire its callback.
    EXPECT_EQ(first, 1);
    _world.RunFor(3.0f, FRAME);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Full size at the end shows that the second effect grew to 4.75 and not to the partial size
    // at which the first was interrupted.
    EXPECT_FLOAT_EQ(ScaleOf(unit), 4.75f);
}

TEST_F(UnitTest, TravellingUnitShowsNoGrowIn) {
    Unit& unit = TakeRed(Type::MOVED);
    bool called = false;
    unit.ShowCreateFX([&] { called = true; });
    EXPECT_FLOAT_EQ(ScaleOf(unit), View().SmallUnit.Scale);
    _world.RunFor(3.0f, FRAME);
    // The callback is dropped, neither called at once nor later, so a caller must not wait for it
    // on a travelling unit.
    EXPECT_FALSE(called);
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_IDLE);
}

TEST_F(UnitTest, ReclaimWithDelayReturnsOnlyAfterTheShrink) {
    Unit& unit = TakeRed();
    auto& pool = _factory.GetPool(RaceType::RED, WarriorLevel::SIMPLE);
    unit.EnableHighLight(true);
    unit.Reclaim(true);

    // The shrink is still running after 0.1 s and over after 0.25 s in total. Until then the unit
    // stays active and counts as used, so the pool cannot hand it out half shrunk.
    _world.RunFor(0.1f, FRAME);
    EXPECT_TRUE(unit.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.UsedCount(), 1);
    EXPECT_LT(ScaleOf(unit), 4.25f);

    _world.RunFor(0.15f, FRAME);
    EXPECT_FALSE(unit.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.UsedCount(), 0);
    // On return the scale is set to 1, so neither the shrunk size nor the level's 4.25 is carried
    // into the next use.
    EXPECT_EQ(unit.MyTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ViewOf(unit).IsHighlighted());
}

TEST_F(UnitTest, ReclaimWithoutDelayReturnsAtOnce) {
    Unit& unit = TakeRed();
    unit.Reclaim(false);
    EXPECT_FALSE(unit.GetGameObject().ActiveSelf());
    EXPECT_EQ(_factory.GetPool(RaceType::RED, WarriorLevel::SIMPLE).UsedCount(), 0);
}

TEST_F(UnitTest, ReturnDuringGrowInFinishesItAtOnce) {
    Unit& unit = TakeRed();
    int calls = 0;
    unit.ShowCreateFX([&] { ++calls; });
    _world.RunFor(0.2f, FRAME);
    unit.Reclaim(false);
    // The pending callback fires within Reclaim, before another frame. The two seconds that follow
    // prove that no leftover effect calls it again or writes to the scale of a pooled unit.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unit.MyTransform().LocalScale(), glm::vec3(1.0f));
    _world.RunFor(2.0f, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unit.MyTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(UnitTest, TakenAgainItTakesTheNewConfigurationButKeepsItsStorage) {
    Unit& first = TakeRed(Type::STATIC, WarriorLevel::SIMPLE);
    // Leaves the attack trigger behind, so the idle trigger checked later can only come from the
    // second Init.
    first.ShowAttack();
    first.Reclaim(false);

    CountingStorage otherStorage;
    Gameplay::ColorPair otherColors{{0.2f, 0.9f, 0.2f, 1.0f}, {0.0f, 0.4f, 0.0f, 1.0f}};
    // Init is called directly with another storage, type and colours. Race and level stay the
    // same, matching the pool the unit belongs to.
    first.Init(otherStorage, View(), {RaceType::RED, Type::MOVED, WarriorLevel::SIMPLE, otherColors});

    ExpectColors(first, otherColors);
    EXPECT_FLOAT_EQ(ScaleOf(first), View().SmallUnit.Scale);
    EXPECT_NEAR(Testing::YawOf(first.MyTransform().Rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(TriggerOf(first), Animation::UNIT_IDLE);

    first.Reclaim(false);
    // The unit still goes back to the storage of its first Init. The one passed here is a local
    // that dies before the fixture's units, so keeping a reference to it would leave them with a
    // dangling one.
    EXPECT_EQ(otherStorage.Returned, 0);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
}

TEST_F(UnitTest, MoveJumpsInAnArcToTheEndAndCallsBackOnLanding) {
    Unit& unit = TakeRed(Type::MOVED);
    unit.MyTransform().SetPosition({0.0f, 0.0f, 0.0f});
    const glm::vec3 end{0.0f, 0.0f, 16.0f};
    int landings = 0;
    unit.Move(end, 5.0f, 1.0f, [&] { ++landings; });

    const std::string trigger = TriggerOf(unit);
    // This call does not say which jump animation to play, so either trigger is right.
    EXPECT_TRUE(trigger == Animation::UNIT_JUMP || trigger == Animation::UNIT_JUMP_2) << trigger;
    EXPECT_FLOAT_EQ(ScaleOf(unit), View().SmallUnit.Scale);

    float highest = 0.0f;
    // 55 frames are about 0.92 s of the 1 s jump: past the top of the arc but before the landing.
    // Six more frames below bring the total to 61 and so past the end.
    for (int frame = 0; frame < 55; ++frame) {
        _world.Step(FRAME);
        highest = std::max(highest, unit.MyTransform().Position().y);
    }
    EXPECT_NEAR(highest, 5.0f, 0.1f);
    EXPECT_EQ(landings, 0);

    _world.RunFor(0.1f, FRAME);
    EXPECT_EQ(landings, 1);
    // Exact equality requires the landing to put the unit on the end point itself, not merely
    // close to it.
    EXPECT_EQ(unit.MyTransform().Position(), end);
}

TEST_F(UnitTest, AJumpStartedBeforeTheLastLandedReplacesItsLanding) {
    Unit& unit = TakeRed(Type::MOVED);
    std::vector<int> landings;
    unit.Move({0.0f, 0.0f, 4.0f}, 1.0f, 0.5f, [&] { landings.push_back(1); });
    _world.RunFor(0.2f, FRAME);
    unit.Move({0.0f, 0.0f, 8.0f}, 1.0f, 0.5f, [&] { landings.push_back(2); });
    _world.RunFor(1.0f, FRAME);
    // The replaced jump's callback is dropped, unlike that of a replaced grow-in, which still
    // fires. Recording numbers instead of a count shows which landing was reported.
    EXPECT_EQ(landings, (std::vector<int>{2}));
}

TEST_F(UnitTest, ALandingMaySendTheUnitOnAgain) {
    Unit& unit = TakeRed(Type::MOVED);
    int landings = 0;
    unit.Move({0.0f, 0.0f, 4.0f}, 1.0f, 0.2f, [&] {
        ++landings;
        // Starts a jump from inside the landing of the last one. The finished jump must not clear
        // or overwrite the new one after the callback returns, or the second landing would never
        // come.
        unit.Move({0.0f, 0.0f, 8.0f}, 1.0f, 0.2f, [&] { ++landings; });
    });
    _world.RunFor(1.0f, FRAME);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(unit.MyTransform().Position(), glm::vec3(0.0f, 0.0f, 8.0f));
}

TEST_F(UnitTest, AJumpPlaysTheJumpAnimationItIsGiven) {
    Unit& unit = TakeRed(Type::MOVED);
    unit.Move({0.0f, 0.0f, 1.0f}, 1.0f, 0.1f, {}, true);
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_JUMP);
    unit.Move({0.0f, 0.0f, 1.0f}, 1.0f, 0.1f, {}, false);
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_JUMP_2);
}

TEST_F(UnitTest, TurnsTowardAPointAndBackToTheRestingYaw) {
    Unit& unit = TakeRed(Type::STATIC);
    unit.MyTransform().SetPosition({0.0f, 0.0f, 0.0f});
    unit.RotateToPoint({16.0f, 0.0f, 0.0f});
    _world.RunFor(View().BigUnit.RotationDuration + 0.05f, FRAME);
    // From the origin the point lies along +x, so the forward axis becomes (1, 0, 0) and YawOf
    // gives atan2(1, 0), which is 90 degrees.
    EXPECT_NEAR(Testing::YawOf(unit.MyTransform().Rotation()), 90.0f, 1e-2f);

    unit.RotateToDefault();
    // Checked before any frame runs: the way back is a gradual turn, not a snap to the resting
    // yaw.
    EXPECT_NEAR(Testing::YawOf(unit.MyTransform().Rotation()), 90.0f, 1e-2f);
    _world.RunFor(View().BigUnit.RotationDuration + 0.05f, FRAME);
    EXPECT_NEAR(Testing::YawOf(unit.MyTransform().Rotation()), View().BigUnit.CreateRotationAngle, 1e-2f);
}

TEST_F(UnitTest, ResetAfterFinishedEffectsOnlyResetsScaleAndHighlight) {
    Unit& unit = TakeRed();
    // An empty callback must be accepted right through to the end of the effect, which the next
    // line reaches.
    unit.ShowCreateFX({});
    _world.RunFor(View().BigUnit.CreateScaleFXDuration + 0.1f, FRAME);
    const Gameplay::ColorPair tint{{0.2f, 0.9f, 0.2f, 1.0f}, {0.0f, 0.4f, 0.0f, 1.0f}};
    // Differs from the red given at Init, so the colour check after Reset can tell a kept tint
    // from a restored one.
    ViewOf(unit).SetColor(tint);
    unit.EnableHighLight(true);

    ViewOf(unit).Reset();
    EXPECT_EQ(unit.MyTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ViewOf(unit).IsHighlighted());
    ExpectColors(unit, tint);
    // Reset sets no trigger of its own: the one from the finished grow-in is still the latest.
    EXPECT_EQ(TriggerOf(unit), Animation::UNIT_INIT_IDLE);
}

}  // namespace
