// The level's screens built from their recipe: which screen the level flow's events show, the
// press buttons (once each, never while hidden or no longer interactable, also by touch), the unit
// counters that follow ChangeUnitsNumberEvent only while the in-game screen is shown, Clear, and
// the win screen's reward flying into its coin counter.
#include "Gameplay/UI/GameViewController.h"
#include "Gameplay/UI/Screen/InGameScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Gameplay/UI/Screen/WinScreen.h"
#include "Gameplay/UI/TransferItems/ItemEmitter.h"
#include "Gameplay/UI/TransferItems/MoneyCounter.h"
#include "ClassicScreenRaces.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Util/ConstPrm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Core::RaceType;
using Prefab = Scenes::Prefabs::ScreensPrefab;

constexpr float FRAME = 1.0f / 60.0f;

// The default argument allows both call forms: Raise<StartGameEvent>() names the type and sends a
// default record, while Raise(event) deduces the type from a filled one.
template <typename T>
void Raise(T record = {}) {
    EventBus<T>::RaiseRegistrationInfo(record);
}

void RaiseUnits(RaceType race, int amount) {
    ChangeUnitsNumberEvent event;
    event.Type = race;
    event.Amount = amount;
    Raise(event);
}

// Counts the raises of one press event.
template <typename T>
struct PressCounter {
    int count = 0;
    void OnPress(const T&) { ++count; }
    // Registers this very object by address, so call it on the counter that will be read later; a
    // copy would have a count of its own that stays behind.
    void Listen() { EventBus<T>::AddListener(this, &PressCounter::OnPress); }
};

// Common fixture: the member initialisers build a world and the screens in it, SetUp initialises
// the controller, and the tests then drive the screens through events, clicks and touches and read
// the result back from the element tree. GoogleTest makes a new fixture for each test, so texts
// and counts start afresh.
class ScreensTest : public ::testing::Test {
protected:
    // Derived fixtures that override this call it first, so their own listeners are added to
    // screens that are already initialised.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _controller.Init();
    }

    // Can be const and still hand out a mutable element, because the fixture's constness does not
    // reach through the reference _root.
    Engine::GameObject& Element(const std::string& name) const {
        Engine::GameObject* element = Prefab::FindElement(_root, name);
        EXPECT_NE(element, nullptr) << name;
        return *element;
    }
    // A screen counts as shown while its main element is visible.
    bool Shown(const std::string& mainElement) const { return Element(mainElement).ActiveInHierarchy(); }
    bool MenuShown() const { return Shown("TutorialHints"); }
    bool InGameShown() const { return Shown("UnitsCounter"); }
    bool WinShown() const { return Shown(Prefab::CONTINUE_BUTTON); }
    bool LoseShown() const { return Shown("WithoutBackground"); }
    // The order must match the expected vectors in FlowCase. Comparing all four flags at once also
    // catches a screen that was wrongly left on, not just a missing one.
    std::vector<bool> ShownScreens() const { return {MenuShown(), InGameShown(), WinShown(), LoseShown()}; }

    // Returns the text as displayed, so a test also notices a number that is stored but not yet
    // written to the badge.
    std::string Counter(const char* badge) const {
        return Element(badge).FindChild("Count")->GetComponent<Engine::Text>()->GetText();
    }
    Engine::Button& ButtonNamed(const char* name) const { return *Prefab::FindButton(_root, name); }

    // A press and a release on the centre of `button`, one frame each.
    void Touch(const Engine::Button& button) {
        // Read once, so the release lands on the same point as the press even if the frame in
        // between changes the button.
        const glm::vec2 centre = button.ScreenRect()->Center();
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Began, centre);
        _world.Step(FRAME);
        _world.GetInput().QueueTouch(0, Engine::TouchPhase::Ended, centre);
        _world.Step(FRAME);
    }

    Engine::World _world;
    // Members are initialised in declaration order, and this one relies on it: the world must
    // exist before the prefab is instantiated, and _root must be bound before _controller looks up
    // its component on it.
    Engine::GameObject& _root = Engine::Instantiate(Prefab::Create(Testing::ClassicScreenRaces()));
    Gameplay::UI::GameViewController& _controller = *_root.GetComponent<Gameplay::UI::GameViewController>();
};

using Shown = std::vector<bool>;  // menu, in-game, win, lose

// One row of the flow table: the events are raised after Init, and name becomes the suffix of the
// generated test, so it must be unique and made of letters and digits.
struct FlowCase {
    const char* name;
    std::function<void()> events;
    Shown expected;
};

class ScreensFlowTest : public ScreensTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ScreensFlowTest, EventsShowTheMatchingScreens) {
    GetParam().events();
    EXPECT_EQ(ShownScreens(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Flows, ScreensFlowTest,
                         ::testing::Values(FlowCase{"AfterInit", [] {}, Shown{true, false, false, false}},
                                           FlowCase{"Started", [] { Raise<StartGameEvent>(); },
                                                    Shown{false, true, false, false}},
                                           FlowCase{"Won",
                                                    [] {
                                                        // The start is what takes the menu away. The
                                                        // completed event leaves a shown menu alone, as the
                                                        // last case of this table shows, so the first flag
                                                        // is false here because of this line.
                                                        Raise<StartGameEvent>();
                                                        Raise<GameCompletedEvent>();
                                                    },
                                                    Shown{false, false, true, false}},
                                           FlowCase{"Lost",
                                                    [] {
                                                        Raise<StartGameEvent>();
                                                        Raise<GameLoseEvent>();
                                                    },
                                                    Shown{false, false, false, true}},
                                           FlowCase{"TutorialShownWithTheInGameScreen",
                                                    [] {
                                                        Raise<StartGameEvent>();
                                                        // Brings the menu back over the running game without
                                                        // hiding the in-game screen, so the first two flags
                                                        // are both true.
                                                        Raise<ShowTutorialEvent>();
                                                    },
                                                    Shown{true, true, false, false}},
                                           FlowCase{"TutorialHiddenKeepsTheMenu",
                                                    [] {
                                                        Raise<StartGameEvent>();
                                                        Raise<ShowTutorialEvent>();
                                                        // Changes none of the four flags: they stay true,
                                                        // true, false, false as after the show event.
                                                        Raise<HideTutorialEvent>();
                                                    },
                                                    Shown{true, true, false, false}},
                                           FlowCase{"TutorialWonShowsWinOverTheMenu",
                                                    [] {
                                                        Raise<StartGameEvent>();
                                                        Raise<ShowTutorialEvent>();
                                                        Raise<HideTutorialEvent>();
                                                        // Swaps the in-game screen for the win screen and
                                                        // leaves the menu on, giving true, false, true,
                                                        // false.
                                                        Raise<GameCompletedEvent>();
                                                    },
                                                    Shown{true, false, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, InitLeavesEveryOtherChildOfTheListenedScreensOff) {
    // ActiveSelf reads the panel's own flag, so this holds whatever its parents do. The button
    // below is checked with ActiveInHierarchy, which also turns false when a parent is hidden.
    EXPECT_FALSE(Element(Prefab::PAUSE_BLOCK_PANEL).ActiveSelf());
    EXPECT_FALSE(Element(Prefab::PAUSE_BUTTON).ActiveInHierarchy());
    Raise<StartGameEvent>();
    EXPECT_TRUE(Element(Prefab::PAUSE_BUTTON).ActiveInHierarchy());
    // Showing the screen reveals the pause button but must not switch on the panel, whose own flag
    // is still off.
    EXPECT_FALSE(Element(Prefab::PAUSE_BLOCK_PANEL).ActiveSelf());
}

struct ButtonCase {
    const char* name;
    const char* button;
    std::function<void()> showScreen;
};

class ScreensButtonTest : public ScreensTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        _continues.Listen();
        _restarts.Listen();
        _mainMenus.Listen();
    }
    PressCounter<PressContinueEvent> _continues;
    PressCounter<PressRestartEvent> _restarts;
    PressCounter<PressMainMenuEvent> _mainMenus;
    // The sum over all three events, so a button that raises a wrong or an additional event is
    // noticed too. It cannot tell which event came; EachLoseButtonRaisesOnlyItsOwnPress checks
    // that.
    int Presses() const { return _continues.count + _restarts.count + _mainMenus.count; }
};

TEST_P(ScreensButtonTest, AClickRaisesItsPressOnceAndTheButtonStaysOutOfPlay) {
    Engine::Button& button = ButtonNamed(GetParam().button);
    EXPECT_FALSE(button.TryClick()) << "hidden with its screen";
    EXPECT_EQ(Presses(), 0);

    GetParam().showScreen();
    EXPECT_TRUE(button.TryClick());
    EXPECT_EQ(Presses(), 1);
    EXPECT_FALSE(button.Interactable());

    EXPECT_FALSE(button.TryClick());
    // The touch goes through the input system instead of calling TryClick, so both ways to the
    // button must respect the lock.
    Touch(button);
    EXPECT_EQ(Presses(), 1) << "a second click raises nothing";
}

// The scene the press asked for could not be loaded: the player stays on the screen, and its
// button works again for another try.
TEST_P(ScreensButtonTest, AFailedLoadGivesTheButtonBack) {
    GetParam().showScreen();
    Engine::Button& button = ButtonNamed(GetParam().button);
    ASSERT_TRUE(button.TryClick());
    // Unlocks the button without showing the screen again. The total of 2 below is one press
    // before the failure and one after it, and the retry locks the button again.
    Raise(SceneLoadFailedEvent{"Level_02"});
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(button.TryClick());
    EXPECT_EQ(Presses(), 2);
    EXPECT_FALSE(button.Interactable());
}

TEST_P(ScreensButtonTest, ATouchOnTheButtonClicksIt) {
    GetParam().showScreen();
    // No frame runs between showing the screen and the touch, so the button must have its place
    // and take input from the very first frame.
    Touch(ButtonNamed(GetParam().button));
    EXPECT_EQ(Presses(), 1);
}

const auto SHOW_WIN = [] {
    Raise<StartGameEvent>();
    Raise<GameCompletedEvent>();
};
const auto SHOW_LOSE = [] {
    Raise<StartGameEvent>();
    Raise<GameLoseEvent>();
};

INSTANTIATE_TEST_SUITE_P(Buttons, ScreensButtonTest,
                         ::testing::Values(ButtonCase{"Continue", Prefab::CONTINUE_BUTTON, SHOW_WIN},
                                           ButtonCase{"Restart", Prefab::RESTART_BUTTON, SHOW_LOSE},
                                           ButtonCase{"MainMenu", Prefab::MAIN_MENU_BUTTON, SHOW_LOSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreensTest, EachLoseButtonRaisesOnlyItsOwnPress) {
    PressCounter<PressRestartEvent> restarts;
    PressCounter<PressMainMenuEvent> mainMenus;
    restarts.Listen();
    mainMenus.Listen();
    SHOW_LOSE();
    ButtonNamed(Prefab::MAIN_MENU_BUTTON).TryClick();
    EXPECT_EQ(restarts.count, 0);
    EXPECT_EQ(mainMenus.count, 1);
    // The lock belongs to the pressed button alone; its neighbour on the same screen stays usable.
    EXPECT_TRUE(ButtonNamed(Prefab::RESTART_BUTTON).Interactable());
}

// A level of three sides shows one counter per race that starts it, in the race table's order and
// colours, and none for a race of the table that is not in the level.
TEST(ScreensRacesTest, ALevelOfThreeSidesCountsEachOfItsRaces) {
    Engine::World world;
    world.GetLogger().SetEcho(false);
    // A local copy, so changing InLevel below does not affect the races other tests use.
    auto races = Testing::ClassicScreenRaces();
    // Listed in the reverse of the expected left-to-right order, so the position check below would
    // fail if the badges were laid out in this order instead of the table's.
    races.InLevel = {RaceType::GREEN, RaceType::RED, RaceType::NEUTRAL, RaceType::BLUE};
    Engine::GameObject& root = Engine::Instantiate(Prefab::Create(races));
    root.GetComponent<Gameplay::UI::GameViewController>()->Init();
    // Must come before the unit numbers, since a number raised while the in-game screen is hidden
    // is dropped.
    Raise<StartGameEvent>();
    RaiseUnits(RaceType::GREEN, 9);
    RaiseUnits(RaceType::RED, 4);

    const auto badge = [&](const char* name) { return Prefab::FindElement(root, name); };
    ASSERT_NE(badge("GreenCounter"), nullptr);
    EXPECT_EQ(badge("YellowCounter"), nullptr);
    EXPECT_EQ(badge("GreenCounter")->FindChild("Count")->GetComponent<Engine::Text>()->GetText(), "9");
    EXPECT_EQ(badge("RedCounter")->FindChild("Count")->GetComponent<Engine::Text>()->GetText(), "4");
    std::vector<float> left;
    for (const char* name : {"BlueCounter", "NeutralCounter", "RedCounter", "GreenCounter"})
        left.push_back(badge(name)->GetComponent<Engine::RectTransform>()->AnchoredPosition().x);
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end())) << "the table's order, left to right";
    EXPECT_EQ(badge("GreenCounter")->GetComponent<Engine::Image>()->GetColor(), races.Table.Find(RaceType::GREEN)->CounterColor);
}

TEST_F(ScreensTest, CountersFollowTheirRaceOnlyWhileTheInGameScreenIsShown) {
    RaiseUnits(RaceType::RED, 7);  // before the start: not shown later
    Raise<StartGameEvent>();
    EXPECT_EQ(Counter("RedCounter"), "0");

    RaiseUnits(RaceType::NEUTRAL, 12);
    RaiseUnits(RaceType::RED, 25);
    RaiseUnits(RaceType::BLUE, 30);
    // Second number for red, raised before a frame has run: the badge still reads 25 and has to
    // count down from there to 3.
    RaiseUnits(RaceType::RED, 3);
    EXPECT_EQ(Counter("BlueCounter"), "30");
    EXPECT_EQ(Counter("NeutralCounter"), "12");
    EXPECT_EQ(Counter("RedCounter"), "25") << "a counter's first number is written at once, a later one counted to";
    // Halfway through, the test asks just for a value strictly between 3 and 25, so it does not
    // depend on the exact curve of the count.
    _world.RunFor(Gameplay::UI::Screen::RaceUnitsCounter::COUNT_SECONDS * 0.5f, 1.0f / 60.0f);
    const int halfway = std::stoi(Counter("RedCounter"));
    EXPECT_LT(halfway, 25);
    EXPECT_GT(halfway, 3);
    // Together with the half above this is one and a half times the count's length, so the count
    // must have ended and must rest on 3 without running past it.
    _world.RunFor(Gameplay::UI::Screen::RaceUnitsCounter::COUNT_SECONDS, 1.0f / 60.0f);
    EXPECT_EQ(Counter("RedCounter"), "3");

    Raise<GameCompletedEvent>();
    RaiseUnits(RaceType::BLUE, 99);
    EXPECT_EQ(Counter("BlueCounter"), "30") << "hidden in-game screen no longer listens";
}

TEST_F(ScreensTest, ACounterWritesEveryEntryOfItsRace) {
    // The return type is spelled out because a plain lambda would deduce Text and return a copy
    // instead of the component in the world.
    auto text = [this](const char* name) -> Engine::Text& {
        return _world.CreateObject(name).AddComponent<Engine::Text>();
    };
    Engine::Text& first = text("First");
    Engine::Text& second = text("Second");
    Engine::Text& other = text("Other");
    other.SetText("keep");
    auto& counter = _world.CreateObject("Counter").AddComponent<Gameplay::UI::Screen::RaceUnitsCounter>();
    counter.SetCounters({{RaceType::RED, first}, {RaceType::BLUE, other}, {RaceType::RED, second}});
    // Called directly, without the event bus. It is the counter's first number, so both red
    // entries read -4 without a frame being run, and the blue entry keeps its marker text.
    counter.UpdateCount(RaceType::RED, -4);
    EXPECT_EQ(first.GetText(), "-4");
    EXPECT_EQ(second.GetText(), "-4");
    EXPECT_EQ(other.GetText(), "keep");
}

TEST_F(ScreensTest, ShowingTwiceAttachesOnceAndClearDetachesEverything) {
    Raise<StartGameEvent>();
    Raise<StartGameEvent>();
    // One listener serves all the badges, and the repeated start must not add a second.
    EXPECT_EQ(EventBus<ChangeUnitsNumberEvent>::ListenerCount(), 1u);

    _controller.Clear();
    EXPECT_EQ(EventBus<ChangeUnitsNumberEvent>::ListenerCount(), 0u);
    RaiseUnits(RaceType::BLUE, 5);
    EXPECT_EQ(Counter("BlueCounter"), "0");

    Raise<GameCompletedEvent>();
    // Clear cuts the listeners but leaves the visible screen as it was.
    EXPECT_TRUE(InGameShown()) << "a cleared controller no longer switches screens";
    EXPECT_FALSE(WinShown());
}

TEST_F(ScreensTest, AClearedWinScreenIgnoresItsButton) {
    PressCounter<PressContinueEvent> continues;
    continues.Listen();
    SHOW_WIN();
    _controller.Clear();
    ButtonNamed(Prefab::CONTINUE_BUTTON).TryClick();
    EXPECT_EQ(continues.count, 0);
}

// --- the win screen's reward ---

class ScreensRewardTest : public ScreensTest {
protected:
    static constexpr int REWARD = Gameplay::UI::Screen::WinScreen::LEVEL_REWARD;
    static constexpr int COINS = Gameplay::UI::TransferItems::ItemTransferController::PARTS_COUNT;

    void SetUp() override {
        ScreensTest::SetUp();
        // Counts coins as they reach the counter; RunUntilCoinsArrive uses this count to know when
        // to stop.
        Element(Prefab::COIN_COUNTER)
            .GetComponent<Gameplay::UI::TransferItems::MoneyCounter>()
            ->ReceiveItemEvent.Add(this, [this] { ++_arrivals; });
    }
    std::string CoinCounter() const {
        return Element(Prefab::COIN_COUNTER).FindChild("Amount")->GetComponent<Engine::Text>()->GetText();
    }
    const std::vector<Engine::Ref<Gameplay::UI::TransferItems::MoveItem>>& Coins() const {
        return Element(Prefab::COIN_EMITTER).GetComponent<Gameplay::UI::TransferItems::ItemEmitter>()->Items();
    }
    static int Bank() { return Engine::Prefs::GetInt(ConstPrm::PrefsKey::PLAYER_BANK); }
    // Frames until every coin has reached the counter, at most `seconds`.
    void RunUntilCoinsArrive(float seconds = 5.0f) {
        // At 5 seconds this is about 300 steps at most. Running out of time is no failure here, so
        // callers check _arrivals themselves.
        for (float t = 0.0f; t < seconds && _arrivals < COINS; t += FRAME) _world.Step(FRAME);
    }

    int _arrivals = 0;
};

TEST_F(ScreensRewardTest, TheWinScreenBanksTheRewardAtOnceAndItsCoinsCountItIntoTheCounter) {
    // Set before the win screen appears, because the old balance is what the coin counter starts
    // from.
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_BANK, 30);
    SHOW_WIN();
    EXPECT_EQ(Bank(), 30 + REWARD) << "banked before the coins fly";
    EXPECT_EQ(CoinCounter(), "30");

    RunUntilCoinsArrive();
    EXPECT_EQ(_arrivals, COINS);
    EXPECT_EQ(CoinCounter(), std::to_string(30 + REWARD));
    EXPECT_TRUE(ButtonNamed(Prefab::CONTINUE_BUTTON).AcceptsTouches());
}

TEST_F(ScreensRewardTest, AFirstWinCountsFromAnEmptyBankAndASecondShowingPaysNothingMore) {
    SHOW_WIN();
    Raise<GameCompletedEvent>();
    RunUntilCoinsArrive();
    // The loop above stops at the first COINS arrivals, so a second batch would go unseen without
    // this extra second.
    _world.RunFor(1.0f, FRAME);
    EXPECT_EQ(_arrivals, COINS) << "one transfer";
    EXPECT_EQ(Bank(), REWARD);
    EXPECT_EQ(CoinCounter(), std::to_string(REWARD));
}

TEST_F(ScreensRewardTest, ABankAtTheTopOfTheRangeStaysThere) {
    // One below the limit, 2147483646: a reward above 1 would overflow the integer, and the bank
    // must stop at 2147483647 instead.
    Engine::Prefs::SetInt(ConstPrm::PrefsKey::PLAYER_BANK, std::numeric_limits<int32_t>::max() - 1);
    SHOW_WIN();
    EXPECT_EQ(Bank(), std::numeric_limits<int32_t>::max());
}

struct NoRewardCase {
    const char* name;
    std::function<void()> events;
};

class ScreensNoRewardTest : public ScreensRewardTest, public ::testing::WithParamInterface<NoRewardCase> {};

TEST_P(ScreensNoRewardTest, NoCoinsFlyAndNothingIsBankedUnlessTheWinScreenShows) {
    GetParam().events();
    // Gives a wrongly started transfer time to show itself.
    _world.RunFor(3.0f, FRAME);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(_arrivals, 0);
    // Stricter than reading a zero balance: the key must not have been written at all.
    EXPECT_FALSE(Engine::Prefs::HasKey(ConstPrm::PrefsKey::PLAYER_BANK));
}

INSTANTIATE_TEST_SUITE_P(Flows, ScreensNoRewardTest,
                         ::testing::Values(NoRewardCase{"AfterInit", [] {}},
                                           NoRewardCase{"Playing", [] { Raise<StartGameEvent>(); }},
                                           NoRewardCase{"Lost", SHOW_LOSE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
