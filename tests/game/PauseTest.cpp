// The pause: the in-game screen's pause button raises PressPauseEvent, the game answers with
// ChangeGamePauseEvent, stops the game clock (a running tween and a task delay freeze) and shows
// the block panel that keeps touches off the map; a second press resumes; clearing the screens
// never leaves the next scene paused.
#include "Gameplay/UI/GameViewController.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Prefab = Scenes::Prefabs::ScreensPrefab;

// The fixture instantiates the screens prefab in a world of its own, starts the game by event and
// logs the pause events that follow. Tests either touch the button through the input system or
// raise the press event directly, then compare the clock, the panel and the log. The log must be
// listening before the controller starts, so that nothing announced during start-up is missed.
constexpr float FRAME = 1.0f / 60.0f;
constexpr glm::vec2 MAP_POINT{540.0f, 960.0f};

// Keeps each announced value in order, so a doubled or missing announcement fails a test even when
// the final state is right.
struct PauseLog {
    std::vector<bool> changes;
    int presses = 0;
    void OnChange(const ChangeGamePauseEvent& evt) { changes.push_back(evt.IsPaused); }
    void OnPress(const PressPauseEvent&) { ++presses; }
};

// The flag is held by reference across the suspension, so the caller's variable must outlive the
// task.
Engine::Task WaitThenMark(float seconds, bool& done) {
    co_await Engine::Delay(seconds);
    done = true;
}

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        EventBus<ChangeGamePauseEvent>::AddListener(&_log, &PauseLog::OnChange);
        EventBus<PressPauseEvent>::AddListener(&_log, &PauseLog::OnPress);
        _controller.Init();
        // Puts the in-game screen up, which the touch tests and the InGame case rely on.
        EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    }

    // A press and a release on the pause button, one frame each.
    void TouchPause() {
        // Read once, so that press and release land on the same point.
        const glm::vec2 centre = PauseButton().ScreenRect()->Center();
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Began, centre);
        _world.Step(FRAME);
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Ended, centre);
        _world.Step(FRAME);
    }
    Engine::Button& PauseButton() const { return *Prefab::FindButton(_root, Prefab::PAUSE_BUTTON); }
    bool PanelShown() const { return Prefab::FindElement(_root, Prefab::PAUSE_BLOCK_PANEL)->ActiveInHierarchy(); }

    Engine::World _world;
    PauseLog _log;
    // Members initialise in declaration order: the controller below is looked up through this
    // reference, so it has to stay after it.
    Engine::GameObject& _root = Engine::Instantiate(Prefab::Create());
    Gameplay::UI::GameViewController& _controller = *_root.GetComponent<Gameplay::UI::GameViewController>();
};

TEST_F(PauseTest, EachPressTogglesTheClockThePanelAndTheTouchBlock) {
    // The baseline: without it, the later hit at this point could come from some other element and
    // prove nothing about the panel.
    EXPECT_FALSE(Engine::UiSystem::Get().IsOverUi(MAP_POINT));
    TouchPause();
    EXPECT_EQ(_log.presses, 1);
    EXPECT_EQ(_log.changes, (std::vector<bool>{true}));
    EXPECT_TRUE(Engine::Time::IsPaused());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Engine::UiSystem::Get().IsOverUi(MAP_POINT)) << "the panel keeps touches off the map";

    // This touch arrives while the game is paused and the panel is up, so it also shows that the
    // button still answers with the clock stopped and is not covered by the panel.
    TouchPause();
    EXPECT_EQ(_log.changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Engine::Time::IsPaused());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Engine::UiSystem::Get().IsOverUi(MAP_POINT));
}

TEST_F(PauseTest, ThePauseFreezesATweenAndADelayUntilResumed) {
    Engine::GameObject& mover = _world.CreateObject("Mover");
    Engine::Tweens::Move(mover.GetTransform(), {100.0f, 0.0f, 0.0f}, 1.0f).SetEase(Engine::Ease::Linear);
    bool delayDone = false;
    Engine::Lifetime owner;
    // Locals are destroyed in reverse order, so delayDone is still there when owner goes.
    Engine::Async::Start(WaitThenMark(0.5f, delayDone), owner);
    _world.RunFor(0.25f, FRAME);

    TouchPause();
    const float pausedAt = Engine::Time::Now();
    const float pausedX = mover.GetTransform().Position().x;
    // Two seconds would finish both the 1 s tween and the 0.5 s delay if the clock ran, so
    // unchanged values show a real freeze.
    _world.RunFor(2.0f, FRAME);
    EXPECT_FLOAT_EQ(Engine::Time::Now(), pausedAt);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, pausedX);
    EXPECT_FALSE(delayDone);

    TouchPause();
    // With the 0.25 s played before the pause this makes about 0.6 s, plus a few touch frames:
    // past the 0.5 s delay but short of the tween's end.
    _world.RunFor(0.35f, FRAME);
    EXPECT_TRUE(delayDone);
    EXPECT_GT(mover.GetTransform().Position().x, pausedX);
    _world.RunFor(1.0f, FRAME);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().x, 100.0f);
}

TEST_F(PauseTest, ClearingTheScreensResumesAPausedGame) {
    TouchPause();
    _controller.Clear();
    EXPECT_FALSE(Engine::Time::IsPaused());
    // Clearing has to announce the resume as well as restart the clock, or listeners would still
    // believe the game is paused.
    EXPECT_EQ(_log.changes, (std::vector<bool>{true, false}));

    // Raised directly, so the check concerns the controller's own listening and not whether the
    // button can be clicked.
    EventBus<PressPauseEvent>::RaiseRegistrationInfo({});
    EXPECT_FALSE(Engine::Time::IsPaused()) << "a cleared controller no longer answers the press";
}

TEST_F(PauseTest, ClearingAnUnpausedGameAnnouncesNothing) {
    _controller.Clear();
    EXPECT_TRUE(_log.changes.empty());
}

TEST_F(PauseTest, ThePauseButtonLeavesWithTheInGameScreen) {
    EventBus<GameCompletedEvent>::RaiseRegistrationInfo({});
    // The refused click and the zero press count together show that no event was raised, rather
    // than one raised and ignored.
    EXPECT_FALSE(PauseButton().TryClick());
    EXPECT_EQ(_log.presses, 0);
    EXPECT_FALSE(Engine::Time::IsPaused());
}

// Escape raises the pause press on any screen of the level; only the in-game screen has the
// panel that tells the player the game is paused, so elsewhere the press pauses nothing.
struct EscapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture anything and reach
    // the screens only through events.
    void (*showScreen)();
    bool pauses;
};

// Inherits the set-up, so each case begins on the in-game screen and InGame needs no step of its
// own.
class PauseEscapeTest : public PauseTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(PauseEscapeTest, ThePausePressPausesOnlyWhereThePausePanelCanShow) {
    GetParam().showScreen();
    EventBus<PressPauseEvent>::RaiseRegistrationInfo({});
    // Clock and panel are held to the same expectation, so a pause without its panel fails, and so
    // does a panel without a pause.
    EXPECT_EQ(Engine::Time::IsPaused(), GetParam().pauses);
    EXPECT_EQ(PanelShown(), GetParam().pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PauseEscapeTest,
    ::testing::Values(EscapeCase{"InGame", [] {}, true},
                      EscapeCase{"Tutorial", [] { EventBus<ShowTutorialEvent>::RaiseRegistrationInfo({}); }, false},
                      EscapeCase{"Win", [] { EventBus<GameCompletedEvent>::RaiseRegistrationInfo({}); }, false},
                      EscapeCase{"Lose", [] { EventBus<GameLoseEvent>::RaiseRegistrationInfo({}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
