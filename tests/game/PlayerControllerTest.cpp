// The player controller driven by real touches through the touch handler, a camera and ray casts
// onto sphere colliders, against a map that records the requests: selection and its pulse, group
// sends paced one source per frame, the target skipped as a source, double-tap upgrades on both
// sides of the configured window, hovering, presses over the interface and stopping mid-send.
#include "CaseName.h"
#include "RecordingMapController.h"

#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::INode;
using Gameplay::Player::PlayerController;
using Gameplay::Player::TouchInputHandler;
using Services::Events::PlayVibroEvent;
using Services::Events::VibrationType;

// Plays finger gestures on a small board of nodes and checks what the player controller asks of
// the map. Each touch phase is queued and followed by one world step, in which the handler reads
// it and the controller reacts, so gestures have exact lengths in frames. The map double records
// moves, upgrades and hovers and returns preset answers, while pulses and refusals are collected
// from the event bus. Group sends continue in the frames after a release, so tests step further
// before counting them.
constexpr RaceType ME = RaceType::RED;
constexpr float FRAME = 1.0f / 60.0f;

// A node the ray can hit: a component implementing INode on an object with a sphere collider.
// Only what the controller reads or asks of a node does anything.
class TouchableNode final : public Engine::Component, public INode {
public:
    explicit TouchableNode(RaceType owner) : Owner(owner) {}

    bool IsRestored() const override { return true; }
    // The nodes share index 0, so the tests identify nodes by address. An index tells them only a
    // node from no node, which is -1.
    int Index() const override { return 0; }
    Core::WarriorLevel MyLevel() const override { return Core::WarriorLevel::SIMPLE; }
    bool IsCanUpgrade() const override { return false; }
    int UnitCount() const override { return 0; }
    glm::vec3 MyPosition() const override { return GetTransform().Position(); }
    RaceType MyOwner() const override { return Owner; }
    Gameplay::Map::NodeRange Neighbours() const override { return {}; }
    Engine::Transform& MyTransform() const override { return GetTransform(); }
    // The interface returns signals by reference, so the node has to own real ones, although
    // nothing here raises them.
    Engine::Signal<INode&>& ChangeRestoreStateEvent() override { return _restoreState; }
    Engine::Signal<int>& ChangeRestoreTimeEvent() override { return _restoreTime; }
    void ChangeColor(const Gameplay::ColorPair&, float) override {}
    void AddUnit(RaceType, Core::WarriorLevel, Engine::Transform*) override {}
    void MoveUnitsToNode(INode&, const MoveUnitSettings&) override {}
    void TryUpgrade() override {}
    // Keeps the latest request only, which is the outline the player would be seeing.
    void EnableHighlight(bool isActive) override { Highlighted = isActive; }
    void MoveUnitsAlongPath(const std::vector<INode*>&, const MoveUnitSettings&) override {}
    void ShowWin() override {}

    // Public and changeable, so a test can hand the node to another race between two frames of a
    // send.
    RaceType Owner;
    bool Highlighted = false;

private:
    Engine::Signal<INode&> _restoreState;
    Engine::Signal<int> _restoreTime;
};

class PlayerControllerTest : public ::testing::Test {
protected:
    using Settings = PlayerController::PlayerControllerSettings;

    void SetUp() override {
        // The last input is static and would carry over from the test before, so it is cleared
        // before the handler exists.
        Gameplay::Player::InputData::SetLastInput(std::nullopt);
        _camera = &_world.CreateObject("camera").AddComponent<Engine::Camera>();  // at the origin, looking along +z
        // The handler is a component in the world, so stepping the world is what makes it read the
        // queued touches.
        _input = &_world.CreateObject("input").AddComponent<TouchInputHandler>();
        Services::Events::EventBus<PlayVibroEvent>::AddListener(this, &PlayerControllerTest::OnVibro);
    }

    void OnVibro(const PlayVibroEvent& event) { _vibrations.push_back(event.Type); }

    // Nodes stand 60 units in front of the camera, 12 apart: a 3 x 3 board on the screen.
    TouchableNode& AddNode(RaceType owner, int column, int row) {
        Engine::GameObject& object = _world.CreateObject("node");
        // Column -1, row 1 becomes (-12, 12, 60), and column 0, row 0 lies straight ahead of the
        // camera.
        object.GetTransform().SetPosition({12.0f * static_cast<float>(column), 12.0f * static_cast<float>(row), 60.0f});
        // A radius of 5.6 makes spheres 11.2 wide on a 12 unit grid. Neighbours stay 0.8 apart, so
        // a ray through one node's centre does not meet the next.
        object.AddComponent<Engine::SphereCollider>().SetRadius(5.6f);
        return object.AddComponent<TouchableNode>(owner);
    }
    // Activates the controller before returning it. It works on the fixture's handler and map and
    // gets an empty node range, because the gestures find their nodes by ray cast.
    PlayerController& MakeController(Settings settings = {}) {
        _controller = std::make_unique<PlayerController>(*_input, _map, Gameplay::Map::NodeRange(), ME, settings);
        _controller->Active();
        return *_controller;
    }

    // The depth is dropped, since touches are given in screen coordinates.
    glm::vec2 ScreenPointOf(const TouchableNode& node) const {
        return glm::vec2(_camera->WorldToScreenPoint(node.MyPosition()));
    }
    // One phase per frame: queueing without stepping would let two phases fall into the same frame
    // and upset the frame counts the tests rely on.
    void Touch(Engine::TouchPhase phase, glm::vec2 point) {
        _world.GetInput().QueueTouch(0, phase, point);
        Frame();
    }
    void Press(const TouchableNode& node) { Touch(Engine::TouchPhase::Began, ScreenPointOf(node)); }
    void MoveTo(const TouchableNode& node) { Touch(Engine::TouchPhase::Moved, ScreenPointOf(node)); }
    void Release(const TouchableNode& node) { Touch(Engine::TouchPhase::Ended, ScreenPointOf(node)); }
    // Press on the first node, move over the others in order, release over the last.
    void Drag(std::initializer_list<const TouchableNode*> path) {
        Press(**path.begin());
        for (const TouchableNode* node : path) MoveTo(*node);
        Release(**(path.end() - 1));
    }
    void Tap(const TouchableNode& node) {
        Press(node);
        Release(node);
    }
    void Frame() { _world.Step(FRAME); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Read straight after a release, it gives the number of the frame in which that release was
    // handled.
    int Frame0() const { return Engine::Time::FrameCount(); }

    std::vector<INode*> MoveSources() const {
        std::vector<INode*> sources;
        for (const auto& move : _map.Moves) sources.push_back(move.From);
        return sources;
    }

    Engine::World _world;
    Engine::Camera* _camera = nullptr;
    TouchInputHandler* _input = nullptr;
    Testing::RecordingMapController _map;
    // Declared after the world, the handler pointer and the map, so it is destroyed before the
    // things it works on.
    std::unique_ptr<PlayerController> _controller;
    std::vector<VibrationType> _vibrations;
};

TEST_F(PlayerControllerTest, GroupSendPacesOneSourcePerFrameAndPulsesOncePerSource) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& c = AddNode(ME, 1, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 0, 1);
    MakeController();

    Press(a);
    MoveTo(b);
    MoveTo(c);
    MoveTo(enemy);
    Release(enemy);
    // With the release in frame F, the sends are expected in F, F + 1 and F + 2, in the order the
    // nodes were selected.
    const int releaseFrame = Frame0();
    // Only two more frames are needed for the remaining sources. The third would expose a fourth,
    // unwanted send.
    Frames(3);

    ASSERT_EQ(_map.Moves.size(), 3u);
    EXPECT_EQ(MoveSources(), (std::vector<INode*>{&a, &b, &c}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(_map.Moves[i].To, &enemy);
        EXPECT_EQ(_map.Moves[i].Frame, releaseFrame + static_cast<int>(i));
    }
    // Three pulses for three selected nodes: neither reaching the enemy nor the sends themselves
    // add one.
    EXPECT_EQ(_vibrations, std::vector<VibrationType>(3, VibrationType::MEDIUM));
}

// Sources send one per frame; one taken by the enemy before its turn holds the enemy's units now.
TEST_F(PlayerControllerTest, ASourceLostBeforeItsTurnInAGroupSendIsSkipped) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& c = AddNode(ME, 1, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 0, 1);
    MakeController();
    Drag({&a, &b, &c, &enemy});  // a sends in the release frame, b and c in the next two
    // By now a has already sent in the release frame. Ownership must therefore be checked again at
    // each source's turn, and losing b must not stop c.
    b.Owner = RaceType::BLUE;
    Frames(3);
    EXPECT_EQ(MoveSources(), (std::vector<INode*>{&a, &c}));
}

TEST_F(PlayerControllerTest, ReleaseOverASelectedNodeSkipsItAsASource) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& c = AddNode(ME, 1, 0);
    MakeController();

    // The finger comes back to b, which makes it both selected and the target. It has to drop out
    // as a source while a and c keep their order.
    Drag({&a, &b, &c, &b});
    Frames(3);
    EXPECT_EQ(MoveSources(), (std::vector<INode*>{&a, &c}));
    for (const auto& move : _map.Moves) EXPECT_EQ(move.To, &b);
}

TEST_F(PlayerControllerTest, DraggingBackOverASelectedNodeNeitherAddsItTwiceNorPulses) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& enemy = AddNode(RaceType::NEUTRAL, 1, 0);
    MakeController();

    // Both a and b are crossed twice, yet each may send once and pulse once.
    Drag({&a, &b, &a, &b, &enemy});
    Frames(3);
    EXPECT_EQ(MoveSources(), (std::vector<INode*>{&a, &b}));
    EXPECT_EQ(_vibrations.size(), 2u);
}

TEST_F(PlayerControllerTest, GroupOutlinesEverySourceButTheOneUnderTheFinger) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& c = AddNode(ME, 1, 0);
    MakeController();

    // There is no release, so the outlines are read in the middle of the gesture. The newest node
    // stays without one while it is under the finger, and b gains its outline once the finger
    // moves on to c.
    Press(a);
    MoveTo(b);
    EXPECT_TRUE(a.Highlighted);
    EXPECT_FALSE(b.Highlighted);
    MoveTo(c);
    EXPECT_TRUE(a.Highlighted);
    EXPECT_TRUE(b.Highlighted);
    EXPECT_FALSE(c.Highlighted);
}

TEST_F(PlayerControllerTest, PressOnAnotherRaceSelectsNothingButHoverStillShowsNodes) {
    TouchableNode& enemy = AddNode(RaceType::BLUE, -1, 0);
    TouchableNode& mine = AddNode(ME, 0, 0);
    TouchableNode& other = AddNode(RaceType::NEUTRAL, 1, 0);
    MakeController();

    // The press decides whether a group begins. Crossing the player's own node later in the same
    // drag must not start one.
    Drag({&enemy, &mine, &other});
    Frames(2);
    EXPECT_TRUE(_vibrations.empty());
    EXPECT_TRUE(_map.Moves.empty());
    // The drag presses on the enemy and then also moves over it, yet it is listed once: staying on
    // a node does not show it again.
    EXPECT_EQ(_map.Shown, (std::vector<INode*>{&enemy, &mine, &other}));
    EXPECT_EQ(_map.HideRequests, 3);
}

TEST_F(PlayerControllerTest, PressThroughAnInterfaceElementSelectsNothing) {
    TouchableNode& a = AddNode(ME, 0, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 1, 0);
    const glm::vec2 underButton = ScreenPointOf(a);
    // Stands in for a button of 50 pixels radius over the node. The point is captured by value
    // because the test function is kept by the input system beyond this line.
    _world.GetInput().SetUiHitTest([underButton](glm::vec2 p) { return glm::distance(p, underButton) < 50.0f; });
    MakeController();

    // The finger leaves the covered area before the release, so the press alone must rule the
    // gesture out.
    Drag({&a, &enemy});
    Frames(2);
    EXPECT_FALSE(a.Highlighted);
    EXPECT_TRUE(_vibrations.empty());
    EXPECT_TRUE(_map.Moves.empty());
}

struct DoubleTapCase {
    float doubleClickDelay;
    // Counted from the first press to the second, not from the release: 9 frames at 60 per second
    // are 0.15 s.
    int framesBetweenPresses;
    bool upgrades;
};

class PlayerDoubleTapTest : public PlayerControllerTest, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(PlayerDoubleTapTest, SecondTapWithinTheWindowUpgradesAndSelectsAgain) {
    const DoubleTapCase c = GetParam();
    TouchableNode& a = AddNode(ME, 0, 0);
    MakeController(Settings{1000.0f, c.doubleClickDelay});
    Frames(60);  // well past the start of the game clock

    Tap(a);
    // For 9 frames, the tap uses 2 and 7 pass idle, so the second press comes exactly 9 frames
    // after the first.
    Frames(c.framesBetweenPresses - 2);  // the tap itself took two frames
    Press(a);

    if (c.upgrades) {
        ASSERT_EQ(_map.Upgrades.size(), 1u);
        EXPECT_EQ(_map.Upgrades[0].Node, &a);
        EXPECT_EQ(_map.Upgrades[0].Race, ME);
    } else {
        EXPECT_TRUE(_map.Upgrades.empty());
    }
    // Both presses select the node and pulse, whether or not the second one counts as a double
    // tap.
    EXPECT_EQ(_vibrations.size(), 2u);
    EXPECT_TRUE(a.Highlighted);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerDoubleTapTest,
                         ::testing::Values(DoubleTapCase{0.2f, 9, true},     // 0.15 s
                                           DoubleTapCase{0.2f, 15, false},   // 0.25 s
                                           DoubleTapCase{0.5f, 24, true},    // 0.40 s
                                           DoubleTapCase{0.5f, 36, false}),  // 0.60 s
                         [](const auto& info) {
                             // Both numbers go into the name because delays repeat in the table
                             // and googletest requires distinct names.
                             return Testing::CaseName("Delay", info.param.doubleClickDelay, "Frames",
                                                      info.param.framesBetweenPresses);
                         });

TEST_F(PlayerControllerTest, QuickPressOnADifferentNodeDoesNotUpgrade) {
    TouchableNode& a = AddNode(ME, 0, 0);
    TouchableNode& b = AddNode(ME, 1, 0);
    MakeController();
    Frames(60);
    Tap(a);
    // The press on b comes two frames after the press on a, about 0.033 s, so it is the change of
    // node and not the time that is meant to prevent the upgrade.
    Tap(b);
    EXPECT_TRUE(_map.Upgrades.empty());
}

TEST_F(PlayerControllerTest, TapAfterAnEarlierGestureSendsNothingSinceTheOnlySourceIsTheTarget) {
    TouchableNode& a = AddNode(ME, 0, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 1, 0);
    MakeController();
    Drag({&a, &enemy});  // remembers a destination
    Frames(2);
    // Drops the send of the first drag, so that the final check sees only what the tap caused.
    _map.Moves.clear();

    Frames(30);
    Tap(a);
    Frames(2);
    EXPECT_TRUE(_map.Moves.empty());
}

// The release frame sends a, and the two frames of the tap leave time for b and c, so d is still
// waiting when the controller is disabled.
TEST_F(PlayerControllerTest, DisableMidSendStopsTheRemainingSourcesOfEveryMove) {
    TouchableNode& a = AddNode(ME, -1, -1);
    TouchableNode& b = AddNode(ME, 0, -1);
    TouchableNode& c = AddNode(ME, 1, -1);
    TouchableNode& d = AddNode(ME, -1, 0);
    TouchableNode& f = AddNode(ME, 1, 1);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 0, 1);
    PlayerController& controller = MakeController();

    Drag({&a, &b, &c, &d, &enemy});  // four sources, paced over four frames from the release
    Tap(f);                          // a second gesture starts its own move meanwhile (f -> enemy)
    const size_t sentBeforeDisable = _map.Moves.size();
    // Four drag sources and f make five possible sends. Fewer than five proves that something was
    // still pending, without which stopping would show nothing.
    ASSERT_LT(sentBeforeDisable, 5u);
    controller.Disable();
    // More frames than the leftover sends would need, so one that had survived would have run by
    // now.
    Frames(5);
    EXPECT_EQ(_map.Moves.size(), sentBeforeDisable);

    Drag({&a, &enemy});  // no longer listening
    Frames(2);
    EXPECT_EQ(_map.Moves.size(), sentBeforeDisable);
}

TEST_F(PlayerControllerTest, ControllerDestroyedMidSendNeverResumes) {
    TouchableNode& a = AddNode(ME, -1, 0);
    TouchableNode& b = AddNode(ME, 0, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 1, 0);
    MakeController();
    Drag({&a, &b, &enemy});
    // Destroyed after a has sent and one frame before b is due. The pending send must end with its
    // controller and not carry on with a destroyed object.
    _controller.reset();
    Frames(3);
    EXPECT_EQ(MoveSources(), (std::vector<INode*>{&a}));
}

// What the map answers a release or a double tap decides whether the player is told of a
// refusal, and the refusal carries the map's reason and the nodes it concerns.
struct RefusalCase {
    const char* name;
    // Returned by the map double whatever the gesture looks like, so each row chooses the answer
    // without having to build a board that would provoke it.
    Core::SendRefusal sendAnswer;
    Core::UpgradeRefusal upgradeAnswer;
    bool upgrade;  // a double tap rather than a drag
    bool told;
};

class PlayerRefusalTest : public PlayerControllerTest, public ::testing::WithParamInterface<RefusalCase> {
public:
    // Public because the generated test class derives from this one, and C++ does not let it form
    // a member pointer to a protected method through the base class name.
    void OnRefused(const Services::Events::GestureRefusedEvent& evt) { _refusals.push_back(evt); }

protected:
    std::vector<Services::Events::GestureRefusedEvent> _refusals;
};

TEST_P(PlayerRefusalTest, RefusedGestureIsToldWithTheMapsReason) {
    using Bus = Services::Events::EventBus<Services::Events::GestureRefusedEvent>;
    const RefusalCase c = GetParam();
    // Both answers are set before the gesture, since the controller acts on them as soon as it
    // asks.
    _map.MoveAnswer = c.sendAnswer;
    _map.UpgradeAnswer = c.upgradeAnswer;
    TouchableNode& a = AddNode(ME, 0, 0);
    TouchableNode& enemy = AddNode(RaceType::BLUE, 1, 0);
    MakeController();
    Bus::AddListener(this, &PlayerRefusalTest::OnRefused);
    Frames(60);

    if (c.upgrade) {
        Tap(a);
        // The second press follows the first by two frames, which makes this a double tap. Upgrade
        // rows keep the send answer at NONE, so the releases cannot add a refusal of their own.
        Press(a);
        Release(a);
    } else {
        Drag({&a, &enemy});
    }
    Frames(2);
    // Removed before the checks, because a failed ASSERT or the early return would otherwise skip
    // it and leave the listener behind.
    Bus::RemoveListener(this, &PlayerRefusalTest::OnRefused);

    // Exactly one refusal for one gesture, so telling the player twice fails as well.
    ASSERT_EQ(_refusals.size(), c.told ? 1u : 0u);
    if (!c.told) return;
    EXPECT_EQ(_refusals[0].NodeIndex, a.Index());
    // An upgrade concerns a single node, so it carries -1 in place of a target.
    EXPECT_EQ(_refusals[0].TargetIndex, c.upgrade ? -1 : enemy.Index());
    // Only the reason belonging to the gesture is filled in, and the other stays NONE, so a
    // receiver can tell a refused send from a refused upgrade.
    EXPECT_EQ(_refusals[0].SendReason, c.upgrade ? Core::SendRefusal::NONE : c.sendAnswer);
    EXPECT_EQ(_refusals[0].UpgradeReason, c.upgrade ? c.upgradeAnswer : Core::UpgradeRefusal::NONE);
}

using Core::SendRefusal;
using Core::UpgradeRefusal;
// Releasing on the source is the one refusal here that is kept quiet. The other refusals, for
// sends and upgrades alike, must reach the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRefusalTest,
    ::testing::Values(RefusalCase{"SendGoes", SendRefusal::NONE, UpgradeRefusal::NONE, false, false},
                      RefusalCase{"CoolingDown", SendRefusal::COOLING_DOWN, UpgradeRefusal::NONE, false, true},
                      RefusalCase{"NoPath", SendRefusal::NO_PATH, UpgradeRefusal::NONE, false, true},
                      RefusalCase{"TooFewUnits", SendRefusal::TOO_FEW_UNITS, UpgradeRefusal::NONE, false, true},
                      RefusalCase{"BaseLevel", SendRefusal::BASE_LEVEL, UpgradeRefusal::NONE, false, true},
                      RefusalCase{"ReleaseOnTheSource", SendRefusal::TARGET_IS_SOURCE, UpgradeRefusal::NONE, false,
                                  false},
                      RefusalCase{"UpgradeRises", SendRefusal::NONE, UpgradeRefusal::NONE, true, false},
                      RefusalCase{"UpgradeTooFew", SendRefusal::NONE, UpgradeRefusal::TOO_FEW_UNITS, true, true},
                      RefusalCase{"UpgradeAtTop", SendRefusal::NONE, UpgradeRefusal::TOP_LEVEL, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
