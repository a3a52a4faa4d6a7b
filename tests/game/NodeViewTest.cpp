// The node view on a hex with two authored colours, a real overlay and units from a real factory:
// main, default and highlight colours, the rate-limited defence with its NodeAttackedEvent, the
// rate-limited turn and its cancelled return, the model swap, and the overlay kept in step with the
// node's statistics and cool-down.
#include "CaseName.h"
#include "Core/UnitEnumNames.h"
#include "FakeNode.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Map/INodeInfo.h"
#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/Map/NodeView.h"
#include "Gameplay/Units/Unit.h"
#include "Models/HexPrism.h"
#include "Scenes/Prefabs/NodeOverlayPrefab.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/GameEvents.h"
#include "UnitTestSupport.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Map::NodeUI;
using Gameplay::Map::NodeView;
using Gameplay::Units::Unit;
using Services::Events::NodeAttackedEvent;
using Type = Gameplay::Units::Unit::UnitType;
using Animation = ConstPrm::Animation;

constexpr float FRAME = 1.0f / 60.0f;
// The inner and outer colours differ, so a view that swapped the two parts or stored a single
// colour for both would fail ExpectHex.
const Engine::Color AUTHORED_INNER{0.7f, 0.7f, 0.6f, 1.0f};
const Engine::Color AUTHORED_OUTER{0.3f, 0.3f, 0.35f, 1.0f};
const Engine::Color OWNER{0.2f, 0.3f, 0.9f, 1.0f};
const Engine::Color HIGHLIGHT{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color OTHER_OWNER{0.9f, 0.2f, 0.2f, 1.0f};

// Statistics whose values the test sets before raising their update.
class FakeNodeInfo final : public Gameplay::Map::INodeInfo {
public:
    int MaxUnitAmount() const override { return Capacity; }
    bool IsCanUpgrade() const override { return CanUpgrade; }
    int Level() const override { return LevelNumber; }
    int MaxLevel() const override { return 4; }
    int UnitCount() const override { return Units; }
    RaceType RaceOwner() const override { return Owner; }
    Engine::Signal<INodeInfo&>& UpdateStatsEvent() override { return _updateStatsEvent; }

    // Setting the fields tells no one; listeners hear of new values only through this call, so a
    // test sets every field first and then raises once.
    void Raise() { _updateStatsEvent.Invoke(*this); }

    int Capacity = 10;
    bool CanUpgrade = false;
    int LevelNumber = 1;
    int Units = 0;
    RaceType Owner = RaceType::NONE;

private:
    Engine::Signal<INodeInfo&> _updateStatsEvent;
};

class NodeViewTest : public ::testing::Test {
protected:
    // The order counts: the authored colours are on the materials before the view is given its
    // parts, and the parts are set before Init, which throws std::logic_error when there is no hex
    // renderer.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        auto& hex = _hexObject.AddComponent<Engine::MeshRenderer>(Models::HexPrism::Build());
        hex.GetMaterial(NodeView::INNER_HEX_MATTERIAL).SetColor("_Color", AUTHORED_INNER);
        hex.GetMaterial(NodeView::OUTSIDE_HEX_MATTERIAL).SetColor("_Color", AUTHORED_OUTER);
        // The same point as the position of _node below. The turn angles and the expected event
        // and model positions in the tests are worked out from it.
        _hexObject.GetTransform().SetPosition({16.0f, 0.0f, 8.0f});
        _view.SetHexParts(hex, _hexObject.AddComponent<Engine::Outline>());
        _view.Init(_node, _info, _ui, RaceType::BLUE);
    }

    Engine::Color Inner() const { return Hex().GetMaterial(NodeView::INNER_HEX_MATTERIAL).Albedo(); }
    Engine::Color Outer() const { return Hex().GetMaterial(NodeView::OUTSIDE_HEX_MATTERIAL).Albedo(); }
    // Looked up afresh on each call and dereferenced unchecked, so the colour helpers may be used
    // only while _hexObject is alive.
    Engine::MeshRenderer& Hex() const { return *_hexObject.GetComponent<Engine::MeshRenderer>(); }
    void ExpectHex(const Engine::Color& inner, const Engine::Color& outer) const {
        EXPECT_EQ(Inner(), inner);
        EXPECT_EQ(Outer(), outer);
    }

    // Takes a unit from the factory and hands it to the view as its model; a second call therefore
    // replaces the first model. A race other than BLUE gets the red colours, and the factory is
    // set up for RED and BLUE only.
    Unit& NewModel(RaceType race = RaceType::BLUE) {
        Unit& unit = _factory.GetUnit({race, Type::STATIC, WarriorLevel::SIMPLE,
                                       race == RaceType::BLUE ? Testing::BLUE_COLORS : Testing::RED_COLORS});
        _view.SetModel(unit);
        return unit;
    }
    static std::string TriggerOf(Unit& unit) { return unit.GetComponent<Engine::Animator>()->LastTrigger(); }
    static float YawOf(Unit& unit) { return Testing::YawOf(unit.MyTransform().Rotation()); }
    // Searches below the "Info" child only; parts outside it, such as "Swords", are fetched from
    // the overlay object itself.
    Engine::GameObject& Overlay(const char* name) const {
        return *Scenes::Prefabs::ScreensPrefab::FindElement(*_ui.GetGameObject().FindChild("Info"), name);
    }
    bool InfoShown() const { return _ui.GetGameObject().FindChild("Info")->ActiveSelf(); }

    // Members are initialised in the order declared, and the later ones depend on the earlier: the
    // objects need the world, and the overlay needs the canvas as its parent. Keep the world
    // first, so that it is also destroyed last.
    Engine::World _world;
    Gameplay::Factories::UnitFactory _factory{Testing::MakeFactorySettings({RaceType::RED, RaceType::BLUE}, 2)};
    Engine::GameObject& _hexObject = _world.CreateObject("Hex");
    NodeView& _view = _hexObject.AddComponent<NodeView>();
    // The lambda runs on the spot, so that the reference member can be bound to an object that
    // already has its Canvas component.
    Engine::GameObject& _canvas = [this]() -> Engine::GameObject& {
        auto& canvas = _world.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        return canvas;
    }();
    NodeUI& _ui = [this]() -> NodeUI& {
        auto& ui = *Engine::Instantiate(Scenes::Prefabs::NodeOverlayPrefab::Create(), &_canvas).GetComponent<NodeUI>();
        Services::Data::GameSettings::MapSettings::NodeUIConfig blue;
        blue.Type = RaceType::BLUE;
        ui.Init({blue}, nullptr);
        return ui;
    }();
    Testing::FakeNode _node{_world, 0, {16.0f, 0.0f, 8.0f}, RaceType::BLUE};
    FakeNodeInfo _info;
};

TEST_F(NodeViewTest, InitKeepsTheAuthoredColoursAndHidesTheInfo) {
    ExpectHex(AUTHORED_INNER, AUTHORED_OUTER);
    EXPECT_FALSE(InfoShown());
    EXPECT_FALSE(_view.IsModelExist());
}

// After 0.5 s of a 1 s change the colour must lie strictly between the two; after 1.1 s it must
// equal the target exactly, not just nearly.
TEST_F(NodeViewTest, MainColourCoversBothPartsAtOnceOrOverTime) {
    _view.SetMainColor(OWNER);
    ExpectHex(OWNER, OWNER);

    _view.SetMainColorWithDelay(OTHER_OWNER, 1.0f);
    _world.RunFor(0.5f, FRAME);
    EXPECT_NE(Inner(), OWNER);
    EXPECT_NE(Inner(), OTHER_OWNER);
    _world.RunFor(0.6f, FRAME);
    ExpectHex(OTHER_OWNER, OTHER_OWNER);
}

TEST_F(NodeViewTest, HighlightTintsReturnToTheOwnerColour) {
    _view.SetMainColor(OWNER);
    // Repeated tints must not be taken for the main colour: if the second one stored the colour
    // then showing, the restore would end at HIGHLIGHT instead of OWNER.
    for (int i = 0; i < 3; ++i) {
        _view.SetHighlightColor(HIGHLIGHT, 0.3f);
        _world.RunFor(0.4f, FRAME);
        ExpectHex(HIGHLIGHT, HIGHLIGHT);
    }
    _view.RestoreMainColor(0.3f);
    _world.RunFor(0.4f, FRAME);
    ExpectHex(OWNER, OWNER);
}

// The map restores every node's colours at the end of each gesture: a hex that already shows
// them, with no change under way, starts no tween.
TEST_F(NodeViewTest, RestoringAHexThatShowsItsColoursStartsNoTween) {
    _view.SetMainColor(OWNER);
    // The count covers all tweens, not just this view's, so it is compared with its own earlier
    // value and not with zero.
    const size_t playing = Engine::Tweens::PlayingCount();
    _view.RestoreMainColor(0.3f);
    EXPECT_EQ(Engine::Tweens::PlayingCount(), playing);
    ExpectHex(OWNER, OWNER);
}

// A long tint still running when a quick restore is asked for must not land after it.
TEST_F(NodeViewTest, RestoreOutrunsALongerTintStillRunning) {
    _view.SetMainColor(OWNER);
    _view.SetHighlightColor(HIGHLIGHT, 2.0f);
    // The tint is a tenth done here. The restore ends at about 0.3 s and the tint would have ended
    // at 2 s; the check comes at 2.7 s, after both.
    _world.RunFor(0.2f, FRAME);
    _view.RestoreMainColor(0.1f);
    _world.RunFor(2.5f, FRAME);
    ExpectHex(OWNER, OWNER);
}

TEST_F(NodeViewTest, DefaultColourBringsBackTheAuthoredPair) {
    _view.SetMainColor(OWNER);
    _view.SetDefaultColor();
    ExpectHex(AUTHORED_INNER, AUTHORED_OUTER);
    // The tint and restore show that SetDefaultColor also replaced OWNER as the colours to return
    // to, with a separate one for each part.
    _view.SetHighlightColor(HIGHLIGHT, 0.1f);
    _world.RunFor(0.2f, FRAME);
    _view.RestoreMainColor(0.1f);
    _world.RunFor(0.2f, FRAME);
    ExpectHex(AUTHORED_INNER, AUTHORED_OUTER);
}

TEST_F(NodeViewTest, DefenceReactsAtMostOncePerDelayAndRaisesNodeAttacked) {
    Testing::EventRecorder<NodeAttackedEvent> attacks;
    Unit& model = NewModel();
    // Defences are asked for at 0.0, 0.1 and so on to 0.9 s, and only the first may count. The
    // next request, at about 1.55 s, must count again.
    for (int i = 0; i < 10; ++i) {
        _view.ShowDefense({8.0f, 0.0f, 4.0f});
        model.ShowAttack();  // so that a second defence would show
        _world.RunFor(0.1f, FRAME);
    }
    ASSERT_EQ(attacks.Records.size(), 1u);
    // The event carries the node's own position, not the point passed to ShowDefense.
    EXPECT_EQ(attacks.Records[0].Position, glm::vec3(16.0f, 0.0f, 8.0f));
    // Each pass ends with ShowAttack, so the trigger stands at attack here. The record count
    // proves the limit; the later change to UNIT_DEFEND proves that the second defence reached the
    // model.
    EXPECT_EQ(TriggerOf(model), Animation::UNIT_ATTACK);

    _world.RunFor(0.55f, FRAME);
    _view.ShowDefense({8.0f, 0.0f, 4.0f});
    EXPECT_EQ(attacks.Records.size(), 2u);
    EXPECT_EQ(TriggerOf(model), Animation::UNIT_DEFEND);
}

TEST_F(NodeViewTest, DefenceWithoutModelStillRaisesTheEventAndCombatMarks) {
    Testing::EventRecorder<NodeAttackedEvent> attacks;
    _view.ShowDefense({8.0f, 0.0f, 4.0f});
    EXPECT_EQ(attacks.Records.size(), 1u);
    EXPECT_TRUE(_ui.GetGameObject().FindChild("Swords")->ActiveSelf());
}

// Times from the first turn: the request at 1.0 s is refused and the one at 1.6 s accepted. The
// check at 3.6 s lies past the first return, due at 3 s, and the one at 7.1 s past the second, due
// at 6.6 s.
TEST_F(NodeViewTest, TurnsAreRateLimitedAndANewTurnCancelsThePendingReturn) {
    Unit& model = NewModel();
    const float restingYaw = YawOf(model);
    _view.RotateToPoint({32.0f, 0.0f, 8.0f}, 3.0f);  // east: yaw 90
    _world.RunFor(1.0f, FRAME);
    EXPECT_NEAR(YawOf(model), 90.0f, 0.1f);

    _view.RotateToPoint({16.0f, 0.0f, 24.0f}, 3.0f);  // too soon: ignored
    _world.RunFor(0.3f, FRAME);
    EXPECT_NEAR(YawOf(model), 90.0f, 0.1f);

    _world.RunFor(0.3f, FRAME);
    _view.RotateToPoint({16.0f, 0.0f, 24.0f}, 5.0f);  // north: yaw 0
    _world.RunFor(2.0f, FRAME);                       // past the first turn's return time
    EXPECT_NEAR(YawOf(model), 0.0f, 0.1f);

    _world.RunFor(3.5f, FRAME);
    // The model goes back to the yaw it had before the first turn, not to the 90 degrees at which
    // the second turn began.
    EXPECT_NEAR(YawOf(model), restingYaw, 0.1f);
}

TEST_F(NodeViewTest, TurnWithoutModelDoesNothingAndDoesNotDelayTheNext) {
    // No time passes between this call and the next one, so the second turn works only if a call
    // without a model leaves the rate limit untouched.
    _view.RotateToPoint({32.0f, 0.0f, 8.0f}, 1.0f);
    Unit& model = NewModel();
    _view.RotateToPoint({32.0f, 0.0f, 8.0f}, 1.0f);
    _world.RunFor(0.5f, FRAME);
    EXPECT_NEAR(YawOf(model), 90.0f, 0.1f);
}

TEST_F(NodeViewTest, PendingReturnIsSkippedOnceTheModelIsGone) {
    Unit& model = NewModel();
    _view.RotateToPoint({32.0f, 0.0f, 8.0f}, 1.0f);
    _world.RunFor(0.3f, FRAME);
    _view.DestroyModel();
    // 1.8 s after the turn its return, due at 1 s, has passed. The yaw can still be read because
    // the removed unit is inactive but still exists; it must have stayed at 90.
    _world.RunFor(1.5f, FRAME);
    EXPECT_FALSE(model.GetGameObject().ActiveSelf());
    EXPECT_NEAR(YawOf(model), 90.0f, 0.1f);
}

TEST_F(NodeViewTest, NewModelStandsAtOnceWhileTheOldOneShrinksAway) {
    Unit& old = NewModel(RaceType::RED);
    Unit& next = NewModel(RaceType::BLUE);
    EXPECT_EQ(_view.Model(), &next);
    // Checked before any frame has run, so the new model must be placed within SetModel itself.
    // The old one is still active at 0.1 s and inactive by 0.25 s.
    EXPECT_EQ(next.MyTransform().Position(), glm::vec3(16.0f, 0.0f, 8.0f));

    _world.RunFor(0.1f, FRAME);
    EXPECT_TRUE(old.GetGameObject().ActiveSelf());
    _world.RunFor(0.15f, FRAME);
    EXPECT_FALSE(old.GetGameObject().ActiveSelf());
    EXPECT_TRUE(next.GetGameObject().ActiveSelf());
}

TEST_F(NodeViewTest, ModelRequestsReachTheModel) {
    Unit& model = NewModel();
    _view.EnableHighLight(true);
    EXPECT_TRUE(model.GetComponent<Engine::Outline>()->Enabled());
    _view.ShowAttack();
    EXPECT_EQ(TriggerOf(model), Animation::UNIT_ATTACK);
    _view.ShowWin();
    EXPECT_EQ(TriggerOf(model), Animation::UNIT_DANCE);
    // A win hides the whole overlay object, not just its "Info" part.
    EXPECT_FALSE(_ui.GetGameObject().ActiveSelf());
}

// One row: the owner and upgrade flag given to the node's statistics, then what the overlay must
// show for them.
struct StatsCase {
    RaceType owner;
    bool canUpgrade;
    bool infoShown;
    bool indicatorShown;
};

class NodeViewStatsTest : public NodeViewTest, public ::testing::WithParamInterface<StatsCase> {};

// Only the player's (BLUE) upgradable nodes show the indicator; only owned nodes show the info.
TEST_P(NodeViewStatsTest, StatisticsUpdateTheOverlay) {
    _info.Owner = GetParam().owner;
    _info.CanUpgrade = GetParam().canUpgrade;
    _info.Units = 4;
    _info.Capacity = 16;
    _info.LevelNumber = 2;
    _info.Raise();

    EXPECT_EQ(InfoShown(), GetParam().infoShown);
    // 4 units of 16 fill a quarter of the bar. The bar and level are checked for the NONE row too,
    // so they are updated even while the info is hidden.
    EXPECT_FLOAT_EQ(Overlay("CounterBar").GetComponent<Engine::Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(Overlay("Level").GetComponent<Engine::Text>()->GetText(), "2");
    EXPECT_EQ(Overlay("UpgradeIndicator").GetComponent<Engine::Image>()->Enabled(), GetParam().indicatorShown);
}

// RED with an upgrade available shows no indicator, so the flag alone is not enough; NEUTRAL
// counts as an owner for the info.
INSTANTIATE_TEST_SUITE_P(Owners, NodeViewStatsTest,
                         ::testing::Values(StatsCase{RaceType::NONE, false, false, false},
                                           StatsCase{RaceType::NEUTRAL, false, true, false},
                                           StatsCase{RaceType::RED, true, true, false},
                                           StatsCase{RaceType::BLUE, false, true, false},
                                           StatsCase{RaceType::BLUE, true, true, true}),
                         [](const auto& info) {
                             // Both values go into the name because BLUE appears twice and
                             // GoogleTest requires unique case names.
                             return Testing::CaseName(Core::NameOf(info.param.owner),
                                                      info.param.canUpgrade ? "CanUpgrade" : "CannotUpgrade");
                         });

// A cooling node's warrior keeps its race colour (grey reads as neutral); the ring and the
// seconds left show the cool-down.
TEST_F(NodeViewTest, CoolDownShowsTheRingAndTheSecondsLeftAndKeepsTheModelsColour) {
    Unit& model = NewModel();
    // The state is set before the event is raised, since the event passes only the node and a
    // listener has to read the state from it.
    _node.Restored = false;
    _node.ChangeRestoreStateEvent().Invoke(_node);
    _node.ChangeRestoreTimeEvent().Invoke(3);

    auto* body = model.GetGameObject().FindChild("Body")->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(body->GetMaterial().Albedo(), Testing::BLUE_COLORS.Albedo);
    EXPECT_TRUE(Overlay("RestoreClock").ActiveSelf());
    EXPECT_TRUE(Overlay("RestoreTimer").ActiveSelf());
    EXPECT_EQ(Overlay("RestoreTimer").GetComponent<Engine::Text>()->GetText(), "3s");

    _node.Restored = true;
    _node.ChangeRestoreStateEvent().Invoke(_node);
    EXPECT_EQ(body->GetMaterial().Albedo(), Testing::BLUE_COLORS.Albedo);
    EXPECT_FALSE(Overlay("RestoreClock").ActiveSelf());
    EXPECT_FALSE(Overlay("RestoreTimer").ActiveSelf());
}

TEST_F(NodeViewTest, ADestroyedViewIgnoresItsPendingReturnAndTheNodesEvents) {
    NewModel();
    _view.RotateToPoint({32.0f, 0.0f, 8.0f}, 0.5f);
    Engine::Destroy(_hexObject);
    // Gives the world a frame to carry out the destruction. From here on _view and _hexObject must
    // not be used; the overlay hangs under the canvas and lives on.
    _world.Step(FRAME);

    _world.RunFor(1.0f, FRAME);
    _info.Raise();
    _node.ChangeRestoreStateEvent().Invoke(_node);
    _node.ChangeRestoreTimeEvent().Invoke(2);
    // A view still listening would have written the seconds left, as "3s" in the test above; the
    // text must still be empty.
    EXPECT_EQ(Overlay("RestoreTimer").GetComponent<Engine::Text>()->GetText(), "");
}

TEST_F(NodeViewTest, AViewWithoutHexPartsIsRefusedByName) {
    // SetHexParts is the one step of SetUp left out here, so the error can come only from the
    // missing parts. The object's name must appear in the message.
    auto& bare = _world.CreateObject("Node 7").AddComponent<NodeView>();
    try {
        bare.Init(_node, _info, _ui, RaceType::BLUE);
        FAIL() << "no error raised";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The node view of 'Node 7' has no hex renderer.");
    }
}

}  // namespace
