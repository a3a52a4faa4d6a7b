// The node overlay built from its template: counter fill, level and timer texts, the cool-down
// ring in the owner's colour emptying on the game clock, owner colours of
// the counter, the upgrade indicator and its outline, the rate-limited swords animation and its
// strike turned into SwordCollisionEvent, a repeated Init; and the canvas that faces the camera.
#include "CaseName.h"
#include "Gameplay/Level/GameEntity/GameEntityManager.h"
#include "Gameplay/Level/UI/CanvasRotatedToCamera.h"
#include "Gameplay/Map/NodeUI.h"
#include "Scenes/Prefabs/NodeOverlayPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/GameEvents.h"
#include "UnitTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::NodeUI;
using Services::Events::SwordCollisionEvent;
using NodeUIConfig = Services::Data::GameSettings::MapSettings::NodeUIConfig;

constexpr float FRAME = 1.0f / 60.0f;
// The two races share no colour, so a value taken from the wrong race's entry shows up in a
// comparison.
const Engine::Color RED_LOW{0.5f, 0.0f, 0.0f, 1.0f};
const Engine::Color RED_HIGH{1.0f, 0.2f, 0.2f, 1.0f};
const Engine::Color BLUE_LOW{0.0f, 0.0f, 0.5f, 1.0f};
const Engine::Color BLUE_HIGH{0.2f, 0.4f, 1.0f, 1.0f};
const Engine::Color BLUE_OUTLINE{0.1f, 0.9f, 0.9f, 1.0f};

// The low colour sits at the start of the gradient and the high one at its end; the tests find
// them again as the counter's Color1 and Color2.
NodeUIConfig MakeConfig(RaceType race, Engine::Color low, Engine::Color high, Engine::Color outline) {
    NodeUIConfig config;
    config.Type = race;
    config.RaceColorUI = Engine::Gradient({{low, 0.0f}, {high, 1.0f}});
    config.UpgradeProgressBarColorOutline = outline;
    return config;
}

// The members are initialised in the order they are declared: world, camera, canvas, overlay. Each
// one uses those before it, so they must not be reordered.
class NodeUITest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _camera.GetTransform().SetPosition({0.0f, 60.0f, -30.0f});
        _camera.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        // Every test therefore starts after the first Init, and any Init call in a test body is a
        // repeated one.
        _ui.Init(_configs, &_camera);
    }

    // The name must exist in the overlay template, because the search result is dereferenced at
    // once.
    Engine::GameObject& Element(const char* name) const {
        return *Scenes::Prefabs::ScreensPrefab::FindElement(_ui.GetGameObject(), name);
    }
    Engine::Image& Bar() const { return *Element("CounterBar").GetComponent<Engine::Image>(); }
    Engine::Image& Outline() const { return *Element("BarOutline").GetComponent<Engine::Image>(); }
    Engine::UiGradient& Gradient() const { return *Element("CounterBar").GetComponent<Engine::UiGradient>(); }
    std::string TextOf(const char* name) const { return Element(name).GetComponent<Engine::Text>()->GetText(); }
    Engine::GameObject& Swords() const { return Element("Swords"); }

    Engine::World _world;
    Engine::Camera& _camera = _world.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    // Built in the initialiser because the overlay below is instantiated under this canvas while
    // the fixture is still being constructed.
    Engine::GameObject& _canvas = [this]() -> Engine::GameObject& {
        auto& canvas = _world.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        return canvas;
    }();
    NodeUI& _ui = *Engine::Instantiate(Scenes::Prefabs::NodeOverlayPrefab::Create(), &_canvas).GetComponent<NodeUI>();
    // May stand after the overlay because it is not read until SetUp, when all members exist.
    // NEUTRAL has no entry, which several tests rely on.
    std::vector<NodeUIConfig> _configs{MakeConfig(RaceType::RED, RED_LOW, RED_HIGH, {0, 1, 0, 1}),
                                       MakeConfig(RaceType::BLUE, BLUE_LOW, BLUE_HIGH, BLUE_OUTLINE)};
};

// SetUp has already called Init, so the body only looks at what that left hidden.
TEST_F(NodeUITest, InitHidesTheOutlineTheSwordsAndTheTimer) {
    EXPECT_FALSE(Outline().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Swords().ActiveSelf());
    EXPECT_FALSE(Element("RestoreTimer").ActiveSelf());
}

struct FillCase {
    int amount;
    int maxValue;
    float fill;
};

// Adds the parameter through WithParamInterface, since NodeUITest already derives from
// ::testing::Test and TestWithParam would bring in a second copy of that base.
class NodeUIFillTest : public NodeUITest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(NodeUIFillTest, BarShowsUnitsOverCapacity) {
    _ui.UpdateUnitCount(GetParam().amount, GetParam().maxValue);
    // The fill is units divided by capacity, so 7 of 20 gives 0.35; an integer division would give
    // 0 for every case but the full one.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), GetParam().fill);
    EXPECT_EQ(TextOf("UnitCount"), std::to_string(GetParam().amount)) << "the count is written on the bar";
}

INSTANTIATE_TEST_SUITE_P(Counts, NodeUIFillTest,
                         ::testing::Values(FillCase{0, 10, 0.0f}, FillCase{3, 10, 0.3f}, FillCase{7, 20, 0.35f},
                                           FillCase{10, 10, 1.0f}),
                         [](const auto& info) {
                             // The name is built from the case's own numbers, because gtest needs
                             // a different name for each case of a suite.
                             return Testing::CaseName(info.param.amount, "Of", info.param.maxValue);
                         });

TEST_F(NodeUITest, LevelAndTimerTexts) {
    _ui.UpdateLevel(0);
    EXPECT_EQ(TextOf("Level"), "1") << "BASE reads as the level it develops into";
    _ui.UpdateLevel(4);
    EXPECT_EQ(TextOf("Level"), "4");
    // The text is written while the timer is still hidden; showing it is a separate call.
    _ui.UpdateRestoredTimer(3);
    EXPECT_EQ(TextOf("RestoreTimer"), "3s");
    _ui.EnabledRestoreTimer(true);
    EXPECT_TRUE(Element("RestoreTimer").ActiveSelf());
    _ui.EnabledRestoreTimer(false);
    EXPECT_FALSE(Element("RestoreTimer").ActiveSelf());
}

// The node ticks the whole seconds left once a second; the first tick of a cool-down is its
// length. Shown again mid-cool-down (the node's model was replaced) the ring keeps that length.
TEST_F(NodeUITest, CoolDownRingTakesTheOwnersColourAndEmptiesOnTheGameClock) {
    auto& ring = *Element("RestoreClock").FindChild("RestoreRing")->GetComponent<Engine::Image>();
    _ui.SetOwnerColor(RaceType::BLUE);
    // The timer is shown before its first tick, so the 4 that follows is taken as the length of
    // the cool-down.
    _ui.EnabledRestoreTimer(true);
    _ui.UpdateRestoredTimer(4);
    EXPECT_TRUE(Element("RestoreClock").ActiveSelf());
    EXPECT_EQ(ring.GetColor(), BLUE_HIGH);
    EXPECT_FLOAT_EQ(ring.FillAmount(), 1.0f);

    _world.RunFor(1.0f, FRAME);
    _ui.UpdateRestoredTimer(3);
    _world.RunFor(0.5f, FRAME);
    // No tick arrives at this moment, so the ring must move with the game clock in between: 1.5 of
    // 4 seconds have gone, leaving 2.5 / 4 = 0.625. The tolerance is worth about five frames.
    EXPECT_NEAR(ring.FillAmount(), 2.5f / 4.0f, 0.02f);

    _world.RunFor(0.5f, FRAME);
    // Enabling a timer that was never disabled must not begin a new cool-down. The next tick reads
    // 2 / 4 = 0.5; had 2 been taken as a new length, the ring would be full.
    _ui.EnabledRestoreTimer(true);
    _ui.UpdateRestoredTimer(2);
    EXPECT_NEAR(ring.FillAmount(), 0.5f, 1e-3f);

    // Disabling does end the cool-down, so the later tick of 3 becomes a new length and fills the
    // ring again.
    _ui.EnabledRestoreTimer(false);
    EXPECT_FALSE(Element("RestoreClock").ActiveSelf());
    // The owner changes while the ring is hidden, and the new colour has to be there when it is
    // next shown.
    _ui.SetOwnerColor(RaceType::RED);
    _ui.EnabledRestoreTimer(true);
    _ui.UpdateRestoredTimer(3);
    EXPECT_EQ(ring.GetColor(), RED_HIGH);
    EXPECT_FLOAT_EQ(ring.FillAmount(), 1.0f);
}

TEST_F(NodeUITest, ViewInfoShowsAndHidesTheInfoRoot) {
    _ui.EnableViewInfo(false);
    EXPECT_FALSE(_ui.GetGameObject().FindChild("Info")->ActiveSelf());
    _ui.EnableViewInfo(true);
    EXPECT_TRUE(_ui.GetGameObject().FindChild("Info")->ActiveSelf());
}

TEST_F(NodeUITest, OwnerChangeRecoloursTheCounterFromTheNewOwnersGradient) {
    _ui.SetOwnerColor(RaceType::RED);
    EXPECT_EQ(Gradient().Color1(), RED_LOW);
    EXPECT_EQ(Gradient().Color2(), RED_HIGH);
    _ui.SetOwnerColor(RaceType::BLUE);
    EXPECT_EQ(Gradient().Color1(), BLUE_LOW);
    EXPECT_EQ(Gradient().Color2(), BLUE_HIGH);

    // NEUTRAL has no configured colours, so the call leaves BLUE's gradient in place and does not
    // throw.
    _ui.SetOwnerColor(RaceType::NEUTRAL);
    EXPECT_EQ(Gradient().Color1(), BLUE_LOW);
    EXPECT_EQ(Gradient().Color2(), BLUE_HIGH);
}

TEST_F(NodeUITest, UpgradeIndicatorShowsWithTheOwnersOutlineColour) {
    _ui.EnableUpgradeIndicator(true, RaceType::BLUE);
    // The indicator is switched by its image's enabled flag and the outline by its object's active
    // state, so the two need different checks.
    EXPECT_TRUE(Element("UpgradeIndicator").GetComponent<Engine::Image>()->Enabled());
    EXPECT_TRUE(Outline().GetGameObject().ActiveSelf());
    EXPECT_EQ(Outline().GetColor(), BLUE_OUTLINE);

    _ui.EnableUpgradeIndicator(false, RaceType::BLUE);
    EXPECT_FALSE(Element("UpgradeIndicator").GetComponent<Engine::Image>()->Enabled());
    EXPECT_FALSE(Outline().GetGameObject().ActiveSelf());
}

TEST_F(NodeUITest, UpgradeIndicatorForARaceWithoutColoursIsAConfigurationError) {
    // Showing needs the race's outline colour and throws when there is none; hiding needs no
    // colour and must work for any owner.
    EXPECT_THROW(_ui.EnableUpgradeIndicator(true, RaceType::NEUTRAL), std::invalid_argument);
    EXPECT_NO_THROW(_ui.EnableUpgradeIndicator(false, RaceType::NEUTRAL));
}

TEST_F(NodeUITest, CombatAnimationIsRateLimitedAndShownForItsDelayAtTheFirstPoint) {
    const glm::vec3 first{8.0f, 0.0f, 4.0f};
    _ui.PlayCombatAnimation(first);
    const glm::vec3 screen = _camera.WorldToScreenPoint(first);
    // Nine more requests arrive, one every 0.2 seconds up to 1.8 seconds. They name another point,
    // so accepting any of them would move the swords away from the first.
    for (int i = 0; i < 9; ++i) {
        _world.RunFor(0.2f, FRAME);
        _ui.PlayCombatAnimation({-8.0f, 0.0f, -4.0f});
    }
    EXPECT_TRUE(Swords().ActiveSelf());
    EXPECT_FLOAT_EQ(Swords().GetTransform().Position().x, screen.x);
    EXPECT_FLOAT_EQ(Swords().GetTransform().Position().y, screen.y);

    // At 2.05 seconds the swords are gone. Had a repeated request restarted the delay, they would
    // still be showing.
    _world.RunFor(0.25f, FRAME);
    EXPECT_FALSE(Swords().ActiveSelf());

    const glm::vec3 next{0.0f, 0.0f, 16.0f};
    // Once the swords have disappeared, the next request is accepted at once and uses its own
    // point.
    _ui.PlayCombatAnimation(next);
    EXPECT_TRUE(Swords().ActiveSelf());
    EXPECT_FLOAT_EQ(Swords().GetTransform().Position().x, _camera.WorldToScreenPoint(next).x);
}

TEST_F(NodeUITest, EachSwordStrikeRaisesOneCollisionAtTheConfiguredHeight) {
    // The recorder has to exist before the animation starts, or the strike would go unrecorded.
    Testing::EventRecorder<SwordCollisionEvent> hits;
    _ui.Init(_configs, &_camera);  // a second Init subscribes nothing more
    _ui.PlayCombatAnimation({8.0f, 3.0f, 4.0f});
    _world.RunFor(1.0f, FRAME);

    ASSERT_EQ(hits.Records.size(), 1u);
    // Only the height is replaced, from 3 to the configured 1; x and z stay those of the requested
    // point.
    EXPECT_EQ(hits.Records[0].Position, glm::vec3(8.0f, 1.0f, 4.0f));

    // Together with the second already run this makes 2.5 seconds, long enough for the rate limit
    // to let the next animation through.
    _world.RunFor(1.5f, FRAME);
    _ui.PlayCombatAnimation({0.0f, 0.0f, -16.0f});
    _world.RunFor(1.0f, FRAME);
    ASSERT_EQ(hits.Records.size(), 2u);
    EXPECT_EQ(hits.Records[1].Position, glm::vec3(0.0f, 1.0f, -16.0f));
}

TEST_F(NodeUITest, SecondInitKeepsTheFirstColoursAndCamera) {
    Engine::Camera& otherCamera = _world.CreateObject("Other Camera").AddComponent<Engine::Camera>();
    // The new entry gives RED the blue colours and the second camera keeps its default placement,
    // so taking either one from this call would change the results below.
    _ui.Init({MakeConfig(RaceType::RED, BLUE_LOW, BLUE_HIGH, BLUE_OUTLINE)}, &otherCamera);
    _ui.SetOwnerColor(RaceType::RED);
    EXPECT_EQ(Gradient().Color1(), RED_LOW);

    const glm::vec3 point{8.0f, 0.0f, 4.0f};
    _ui.PlayCombatAnimation(point);
    EXPECT_FLOAT_EQ(Swords().GetTransform().Position().x, _camera.WorldToScreenPoint(point).x);
}

class CanvasRotatedToCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _ticks.Clear();
        TurnCamera(60.0f, 20.0f);
    }
    void TearDown() override { _ticks.Clear(); }

    // The angles are in degrees: pitch turns about x, yaw about y, and there is no roll.
    void TurnCamera(float pitch, float yaw) {
        _camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(pitch, yaw, 0.0f))));
    }
    glm::vec3 CameraForward() const { return _camera.GetTransform().Forward(); }

    Engine::World _world;
    Engine::Camera& _camera = _world.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    // The tests call OnLateUpdate on this manager directly instead of stepping the world, so each
    // check follows exactly one update.
    Gameplay::Level::GameEntity::GameEntityManager _ticks;
};

TEST_F(CanvasRotatedToCameraTest, FacesTheCameraAfterEveryFrameUntilDisabled) {
    auto& canvas = _world.CreateObject("World Canvas");
    canvas.AddComponent<Gameplay::Level::UI::CanvasRotatedToCamera>();

    _ticks.OnLateUpdate();
    const glm::vec3 facing = canvas.GetTransform().Forward();
    // Both vectors are directions of length 1, so a distance near 0 means the canvas looks the
    // same way as the camera, not back towards it.
    EXPECT_NEAR(glm::distance(facing, CameraForward()), 0.0f, 1e-4f);

    // With the canvas inactive the camera turns and an update runs, yet the canvas must keep the
    // direction stored in facing.
    canvas.SetActive(false);
    TurnCamera(30.0f, -40.0f);
    _ticks.OnLateUpdate();
    EXPECT_NEAR(glm::distance(canvas.GetTransform().Forward(), facing), 0.0f, 1e-5f);

    // Reactivating is enough: the next update catches up with the turn that was missed.
    canvas.SetActive(true);
    _ticks.OnLateUpdate();
    EXPECT_NEAR(glm::distance(canvas.GetTransform().Forward(), CameraForward()), 0.0f, 1e-4f);
}

}  // namespace
