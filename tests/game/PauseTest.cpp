// The pause: the in-game screen's pause button raises PressPauseEvent, the game answers with
// ChangeGamePauseEvent, stops the game clock (a running tween and a task delay freeze) and shows
// the block panel that keeps touches off the map; a second press resumes; clearing the screens
// never leaves the next scene paused. The menu stands on a card of its own with its buttons apart,
// the settings panel opens with the menu put away, the vibration switch shows only where the
// device can vibrate, and every way out of the battle asks before it leaves.
#include "Gameplay/UI/GameViewController.h"
#include "ClassicScreenRaces.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/SettingsPanelPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/HapticsDevice.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Prefab = Scenes::Prefabs::ScreensPrefab;

// Plays the pause menu through queued touches and raised events, then checks the event log, the
// engine clock and which elements are active. The shared fixture builds the screens, attaches its
// log and starts a game before each test body, so a test begins on the in-game screen with the
// clock running. Taps go through the world's input and cost two stepped frames, so the clock can
// move a little during a tap. Derived fixtures add a case table or a second log and reuse the same
// helpers.
constexpr float FRAME = 1.0f / 60.0f;
// The tests need this point to be free of interface elements during play, so that a hit here can
// be put down to the block panel.
constexpr glm::vec2 MAP_POINT{540.0f, 960.0f};

// Keeps the pause changes in order, so comparing the whole vector also catches a repeated or
// missing announcement. Presses are counted apart, because a press may be raised without a change
// following it.
struct PauseLog {
    std::vector<bool> changes;
    int presses = 0;
    void OnChange(const ChangeGamePauseEvent& evt) { changes.push_back(evt.IsPaused); }
    void OnPress(const PressPauseEvent&) { ++presses; }
};

// The coroutine holds a reference to the caller's flag, so the flag has to outlive the task. The
// caller declares the flag before the owning Lifetime, which is therefore destroyed first.
Engine::Task WaitThenMark(float seconds, bool& done) {
    co_await Engine::Delay(seconds);
    done = true;
}

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        // The log listens before Init and the start event, so a pause change announced during
        // set-up would also land in it. The test that expects an empty log relies on this.
        EventBus<ChangeGamePauseEvent>::AddListener(&_log, &PauseLog::OnChange);
        EventBus<PressPauseEvent>::AddListener(&_log, &PauseLog::OnPress);
        _controller.Init();
        EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    }

    // A press and a release on the pause button, one frame each.
    void TouchPause() {
        const glm::vec2 centre = PauseButton().ScreenRect()->Center();
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Began, centre);
        _world.Step(FRAME);
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Ended, centre);
        _world.Step(FRAME);
    }
    // Dereferenced without a check: the prefab must contain the button, even while its screen is
    // put away.
    Engine::Button& PauseButton() const { return *Prefab::FindButton(_root, Prefab::PAUSE_BUTTON); }
    // Asks about the whole parent chain, so a panel left active under a hidden screen counts as
    // not shown.
    bool PanelShown() const { return Prefab::FindElement(_root, Prefab::PAUSE_BLOCK_PANEL)->ActiveInHierarchy(); }
    // A tap on the element named `name` where the player sees it; false when something covers it.
    bool TouchElement(const char* name) {
        Engine::GameObject* element = Prefab::FindElement(_root, name);
        if (!element || !element->ActiveInHierarchy()) return false;
        const glm::vec2 centre = element->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        // Queueing a touch at the centre would not tell whether the element is the one receiving
        // it, so the hit test is asked first. The topmost hit may be a child such as the label,
        // hence the walk up to the enclosing button before comparing.
        Engine::GameObject* target = Engine::UiSystem::Get().TouchTargetAt(centre);
        if (!target || target->GetComponentInParent<Engine::Button>() != element->GetComponent<Engine::Button>())
            return false;
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Began, centre);
        _world.Step(FRAME);
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Ended, centre);
        _world.Step(FRAME);
        // True means the tap was delivered to the element. What the tap led to is for the caller
        // to check.
        return true;
    }
    // An element that can't be found counts as not shown, the same as an inactive one.
    bool Shown(const char* name) const {
        const Engine::GameObject* element = Prefab::FindElement(_root, name);
        return element && element->ActiveInHierarchy();
    }
    // Unlike Shown, this needs the element to exist.
    Engine::Rect RectOf(const char* name) const {
        return Prefab::FindElement(_root, name)->GetComponent<Engine::RectTransform>()->ScreenRect();
    }

    // Declaration order matters here: Instantiate in the initializer of _root is given no world,
    // so _world must already be constructed, and _controller is looked up on _root after that.
    Engine::World _world;
    PauseLog _log;
    Engine::GameObject& _root = Engine::Instantiate(Prefab::Create(Testing::ClassicScreenRaces()));
    Gameplay::UI::GameViewController& _controller = *_root.GetComponent<Gameplay::UI::GameViewController>();
};

TEST_F(PauseTest, EachPressTogglesTheClockThePanelAndTheTouchBlock) {
    // The baseline: without it the later check could pass because something else covered the map
    // point all along.
    EXPECT_FALSE(Engine::UiSystem::Get().IsOverUi(MAP_POINT));
    TouchPause();
    EXPECT_EQ(_log.presses, 1);
    EXPECT_EQ(_log.changes, (std::vector<bool>{true}));
    EXPECT_TRUE(Engine::Time::IsPaused());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Engine::UiSystem::Get().IsOverUi(MAP_POINT)) << "the panel keeps touches off the map";

    // The panel is up during this tap, so the test also requires the pause button to stay
    // reachable while the rest of the screen is blocked.
    TouchPause();
    EXPECT_EQ(_log.changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Engine::Time::IsPaused());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Engine::UiSystem::Get().IsOverUi(MAP_POINT));
}

// Both the tween and the delay are caught midway. After 0.25 s the tween has covered about a
// quarter of its 100 units and the delay has about half of its 0.5 s left, so neither can be
// finished when the pause lands.
TEST_F(PauseTest, ThePauseFreezesATweenAndADelayUntilResumed) {
    Engine::GameObject& mover = _world.CreateObject("Mover");
    Engine::Tweens::Move(mover.GetTransform(), {100.0f, 0.0f, 0.0f}, 1.0f).SetEase(Engine::Ease::Linear);
    bool delayDone = false;
    Engine::Lifetime owner;
    Engine::Async::Start(WaitThenMark(0.5f, delayDone), owner);
    _world.RunFor(0.25f, FRAME);

    TouchPause();
    // Read after the tap and not before it, since the clock still runs until the pause takes
    // effect within the tap's two frames.
    const float pausedAt = Engine::Time::Now();
    const float pausedX = mover.GetTransform().Position().x;
    // Two seconds is longer than what remains of either the tween or the delay, so both would
    // finish here if the clock were still moving.
    _world.RunFor(2.0f, FRAME);
    EXPECT_FLOAT_EQ(Engine::Time::Now(), pausedAt);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, pausedX);
    EXPECT_FALSE(delayDone);

    TouchPause();
    // Counting only the two runs, 0.25 + 0.35 = 0.60 s of game time has passed. That is beyond the
    // 0.5 s delay but short of the tween's 1 s, so the mover is under way again and not yet at its
    // end.
    _world.RunFor(0.35f, FRAME);
    EXPECT_TRUE(delayDone);
    EXPECT_GT(mover.GetTransform().Position().x, pausedX);
    // Brings the running time to at least 1.6 s, past the tween's 1 s, so the mover must rest
    // exactly on its target and the pause must have cost it no distance.
    _world.RunFor(1.0f, FRAME);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, 100.0f);
}

TEST_F(PauseTest, ClearingTheScreensResumesAPausedGame) {
    TouchPause();
    // Clearing has to go through the same announcement as a resume: the log must end with false,
    // so that listeners which stopped on true are released too.
    _controller.Clear();
    EXPECT_FALSE(Engine::Time::IsPaused());
    EXPECT_EQ(_log.changes, (std::vector<bool>{true, false}));

    // Raised straight on the bus, so the check concerns the controller's own listener and doesn't
    // depend on a button that can be touched.
    EventBus<PressPauseEvent>::RaiseRegistrationInfo({});
    EXPECT_FALSE(Engine::Time::IsPaused()) << "a cleared controller no longer answers the press";
}

// Resuming on Clear is conditional. A false announced for a game that was not paused would be a
// change that never happened.
TEST_F(PauseTest, ClearingAnUnpausedGameAnnouncesNothing) {
    _controller.Clear();
    EXPECT_TRUE(_log.changes.empty());
}

TEST_F(PauseTest, ThePauseButtonLeavesWithTheInGameScreen) {
    EventBus<GameCompletedEvent>::RaiseRegistrationInfo({});
    // TryClick asks the button itself and skips the hit test, so the refusal comes from the
    // button's state and not from something lying over it.
    EXPECT_FALSE(PauseButton().TryClick());
    EXPECT_EQ(_log.presses, 0);
    EXPECT_FALSE(Engine::Time::IsPaused());
}

// Escape raises the pause press on any screen of the level; only the in-game screen has the
// panel that tells the player the game is paused (the tutorial's hints show along with it), so
// elsewhere the press pauses nothing.
struct EscapeCase {
    // Becomes the suffix of the test's name, which googletest limits to letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer: the lambdas in the table can convert to it because they capture
    // nothing.
    void (*showScreen)();
    bool pauses;
};

class PauseEscapeTest : public PauseTest, public ::testing::WithParamInterface<EscapeCase> {};

// The clock and the panel are compared with the same expected value, so a game stopped without its
// panel fails just as a panel over a running game does.
TEST_P(PauseEscapeTest, ThePausePressPausesOnlyWhereThePausePanelCanShow) {
    GetParam().showScreen();
    EventBus<PressPauseEvent>::RaiseRegistrationInfo({});
    EXPECT_EQ(Engine::Time::IsPaused(), GetParam().pauses);
    EXPECT_EQ(PanelShown(), GetParam().pauses);
}

// The in-game row does nothing to show its screen, because SetUp has already started the game.
INSTANTIATE_TEST_SUITE_P(
    Screens, PauseEscapeTest,
    ::testing::Values(EscapeCase{"InGame", [] {}, true},
                      EscapeCase{"Tutorial", [] { EventBus<ShowTutorialEvent>::RaiseRegistrationInfo({}); }, true},
                      EscapeCase{"Win", [] { EventBus<GameCompletedEvent>::RaiseRegistrationInfo({}); }, false},
                      EscapeCase{"Lose", [] { EventBus<GameLoseEvent>::RaiseRegistrationInfo({}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu's buttons stand on the card, apart from each other, and the title above them on it.
TEST_F(PauseTest, TheMenuStandsOnACardWithItsButtonsApart) {
    TouchPause();
    const Engine::Rect card = RectOf(Prefab::PAUSE_MENU_CARD);
    // Edges count as inside, so an element flush with the card's border passes.
    const auto inside = [&card](const Engine::Rect& r) {
        return r.position.x >= card.position.x && r.position.y >= card.position.y &&
               r.position.x + r.size.x <= card.position.x + card.size.x &&
               r.position.y + r.size.y <= card.position.y + card.size.y;
    };
    // Starts at the card's top edge, so the first button is measured from there and each later one
    // from the bottom of the button before it.
    float lastBottom = card.position.y;
    // The names must stand in their order from top to bottom, since y grows downwards here and a
    // button listed too early would give a negative gap.
    for (const char* name : {Prefab::RESUME_BUTTON, Prefab::PAUSE_RESTART_BUTTON, Prefab::LEVEL_SELECT_BUTTON,
                             Prefab::SETTINGS_BUTTON, Prefab::PAUSE_MAIN_MENU_BUTTON}) {
        const Engine::Rect button = RectOf(name);
        EXPECT_TRUE(inside(button)) << name << " lies off the card";
        // With a card top at 100, the first button has to start at 116 or lower. If it is 50 high
        // it ends at 166, and the next must start at 182 or lower.
        EXPECT_GE(button.position.y - lastBottom, 16.0f) << name << " touches the element above it";
        lastBottom = button.position.y + button.size.y;
    }
    bool titleOnCard = false;
    // The title is found by its words, so the card's texts are all searched, button labels
    // included. One active match lying on the card is enough.
    for (const Engine::Text* text : Prefab::FindElement(_root, Prefab::PAUSE_MENU_CARD)->GetComponentsInChildren<Engine::Text>())
        titleOnCard = titleOnCard || (text->GetText() == "PAUSED" && text->GetGameObject().ActiveInHierarchy() &&
                                      inside(text->GetComponent<Engine::RectTransform>()->ScreenRect()));
    EXPECT_TRUE(titleOnCard);
}

// Nothing of the menu shows around the settings panel; BACK brings the menu back.
TEST_F(PauseTest, TheSettingsPanelOpensWithTheMenuPutAway) {
    TouchPause();
    // A failed tap ends the test, because the checks after it would describe a panel that was
    // never opened.
    ASSERT_TRUE(TouchElement(Prefab::SETTINGS_BUTTON));
    EXPECT_TRUE(Shown(Scenes::Prefabs::SettingsPanelPrefab::PANEL));
    EXPECT_FALSE(Shown(Prefab::PAUSE_MENU_CARD)) << "the PAUSED title would show beside the panel";
    EXPECT_TRUE(Engine::Time::IsPaused());
    ASSERT_TRUE(TouchElement(Scenes::Prefabs::SettingsPanelPrefab::BACK_BUTTON));
    EXPECT_FALSE(Shown(Scenes::Prefabs::SettingsPanelPrefab::PANEL));
    EXPECT_TRUE(Shown(Prefab::PAUSE_MENU_CARD));
    // Resuming by touch shows that the returned menu is uncovered and working, which its being
    // active would not prove.
    EXPECT_TRUE(TouchElement(Prefab::RESUME_BUTTON));
    EXPECT_FALSE(Engine::Time::IsPaused());
}

// Reports a fixed availability and ignores pulses, since only the offer of the switch is under
// test.
class TestHaptics final : public Engine::HapticsDevice {
public:
    explicit TestHaptics(bool available) : _available(available) {}
    void Pulse(Engine::HapticPulse) override {}
    bool IsAvailable() const override { return _available; }

private:
    bool _available;
};

// Each case: what the device has, and whether the vibration switch is offered.
struct VibrationCase {
    const char* name;
    std::optional<bool> haptics;  // none: no device at all; else whether it can vibrate
    bool offered;
};

class PauseVibrationTest : public PauseTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(PauseVibrationTest, TheVibrationSwitchShowsOnlyWhereTheDeviceCanVibrate) {
    std::optional<TestHaptics> haptics;
    // The test is whether a device exists, not whether it vibrates: an optional holding false
    // still counts as present and installs a device that reports itself unavailable. It is
    // installed before the settings open, so that the panel can take it into account.
    if (GetParam().haptics) _world.SetHaptics(&haptics.emplace(*GetParam().haptics));
    TouchPause();
    ASSERT_TRUE(TouchElement(Prefab::SETTINGS_BUTTON));
    // The other two switches are expected in every case, so a missing vibration switch can't be
    // explained by a panel that failed to open.
    EXPECT_TRUE(Shown(Scenes::Prefabs::SettingsPanelPrefab::SOUND_TOGGLE));
    EXPECT_TRUE(Shown(Scenes::Prefabs::SettingsPanelPrefab::MUSIC_TOGGLE));
    EXPECT_EQ(Shown(Scenes::Prefabs::SettingsPanelPrefab::VIBRATION_TOGGLE), GetParam().offered);
    // The device is local to this test body while the world belongs to the fixture and lives
    // longer, so the pointer is withdrawn before the device goes.
    _world.SetHaptics(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, PauseVibrationTest,
                         ::testing::Values(VibrationCase{"NoDevice", std::nullopt, false},
                                           VibrationCase{"DeviceWithoutAMotor", false, false},
                                           VibrationCase{"DeviceThatVibrates", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each way out of the battle: the pause menu's button, the press event it leads to, and the
// label its confirm button carries.
struct WayOutCase {
    // Also the exact word that LeaveLog stores for the matching event, so changing it here means
    // changing it there.
    const char* name;
    const char* button;
    const char* confirmLabel;
};

// One shared list for the three events: a button wired to the wrong way out shows up as the wrong
// word, and an additional event as an additional entry.
struct LeaveLog {
    std::vector<std::string> presses;
    void OnRestart(const PressRestartEvent&) { presses.push_back("restart"); }
    void OnLevelSelect(const PressLevelSelectEvent&) { presses.push_back("levels"); }
    void OnMainMenu(const PressMainMenuEvent&) { presses.push_back("mainmenu"); }
};

class PauseLeaveTest : public PauseTest, public ::testing::WithParamInterface<WayOutCase> {
protected:
    void SetUp() override {
        PauseTest::SetUp();
        EventBus<PressRestartEvent>::AddListener(&_leaves, &LeaveLog::OnRestart);
        EventBus<PressLevelSelectEvent>::AddListener(&_leaves, &LeaveLog::OnLevelSelect);
        EventBus<PressMainMenuEvent>::AddListener(&_leaves, &LeaveLog::OnMainMenu);
    }
    // The ways out share one confirm button, so its label has to follow the question being asked.
    // It is read live from the button's text each time.
    std::string ConfirmLabel() const {
        return Prefab::FindButton(_root, Prefab::CONFIRM_LEAVE_BUTTON)
            ->GetGameObject()
            .GetComponentInChildren<Engine::Text>()
            ->GetText();
    }
    LeaveLog _leaves;
};

// Goes through the question twice in one pause, first declining and then confirming, so that
// declining is shown to leave the menu usable and the game paused.
TEST_P(PauseLeaveTest, AWayOutOfTheBattleAsksFirstAndLeavesOnlyWhenConfirmed) {
    TouchPause();
    ASSERT_TRUE(TouchElement(GetParam().button));
    EXPECT_TRUE(_leaves.presses.empty()) << "one tap does not leave the battle";
    EXPECT_TRUE(Shown(Prefab::LEAVE_QUESTION_CARD));
    EXPECT_FALSE(Shown(Prefab::PAUSE_MENU_CARD));
    EXPECT_EQ(ConfirmLabel(), GetParam().confirmLabel);

    ASSERT_TRUE(TouchElement(Prefab::STAY_BUTTON));
    EXPECT_TRUE(_leaves.presses.empty());
    EXPECT_TRUE(Shown(Prefab::PAUSE_MENU_CARD));
    EXPECT_TRUE(Engine::Time::IsPaused());

    ASSERT_TRUE(TouchElement(GetParam().button)) << "asked again, every time";
    ASSERT_TRUE(TouchElement(Prefab::CONFIRM_LEAVE_BUTTON));
    EXPECT_EQ(_leaves.presses, std::vector<std::string>{GetParam().name});
    // Clicked directly, without a hit test, so the second click is refused by the button itself
    // even if the card is still on screen.
    EXPECT_FALSE(Prefab::FindButton(_root, Prefab::CONFIRM_LEAVE_BUTTON)->TryClick()) << "it leaves once";
    EXPECT_EQ(_leaves.presses.size(), 1u);
}

// A pause ended while the question is open (Escape) opens on the menu next time.
TEST_P(PauseLeaveTest, TheNextPauseOpensOnTheMenu) {
    TouchPause();
    ASSERT_TRUE(TouchElement(GetParam().button));
    TouchPause();
    TouchPause();
    EXPECT_TRUE(Shown(Prefab::PAUSE_MENU_CARD));
    EXPECT_FALSE(Shown(Prefab::LEAVE_QUESTION_CARD));
    EXPECT_TRUE(_leaves.presses.empty());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, PauseLeaveTest,
                         ::testing::Values(WayOutCase{"restart", Prefab::PAUSE_RESTART_BUTTON, "RESTART"},
                                           WayOutCase{"levels", Prefab::LEVEL_SELECT_BUTTON, "LEVELS"},
                                           WayOutCase{"mainmenu", Prefab::PAUSE_MAIN_MENU_BUTTON, "MAIN MENU"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
