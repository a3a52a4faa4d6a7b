// The tutorial hints: one view shown per stage (the first of its type), its trigger set, NONE and
// unconfigured stages hiding all, nothing replayed or shown outside StartTutorial..StopTutorial;
// and the hints of the screens recipe following a real tutorial run, their captions turning to
// advice after a try that did not work, and the goal shown once the lessons are learnt.
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"
#include "Gameplay/Tutorial/GameTutorial.h"
#include "Gameplay/UI/GameViewController.h"
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "ClassicScreenRaces.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Core::TutorialType;
using Gameplay::UI::Tutorial::TutorialController;
using Gameplay::UI::Tutorial::TutorialView;
using Prefab = Scenes::Prefabs::ScreensPrefab;
using TutorialHints = Scenes::Prefabs::TutorialHintsPrefab;

// Goes over the static event bus and never touches the controller, so a raised stage reaches the
// hints just when something has registered for it. That lets the tests below tell a listening
// controller from a stopped one.
void RaiseStage(TutorialType type) {
    ChangeTutorialStageEvent event;
    event.TutorType = type;
    EventBus<ChangeTutorialStageEvent>::RaiseRegistrationInfo(event);
}

class TutorialHintsTest : public ::testing::Test {
protected:
    // Views in this order: DRAG, UPGRADE, a second DRAG, NONE; no GROUP_ATTACK view.
    void SetUp() override {
        // Keeps the log of this world off the test output.
        _world.GetLogger().SetEcho(false);
        std::vector<Engine::Ref<TutorialView>> views;
        // The order fixes the indices used by StageCase and Trigger. The second DRAG at index 2 is
        // there to tell a first-match lookup from one that shows the last match or both.
        for (TutorialType type : {TutorialType::DRAG, TutorialType::UPGRADE, TutorialType::DRAG, TutorialType::NONE})
            views.emplace_back(AddView(type));
        // The views are handed over before Init because Init is what hides them:
        // StagesOutsideTheTutorialChangeNothing expects all four hidden straight after SetUp.
        _controller.SetViews(views);
        _controller.Init();
    }

    // Also appends to _views, so VisibleViews and Trigger number the views by creation. A view
    // added after SetUp is never passed to SetViews; TriggersFollowTheViewType uses such views for
    // their trigger alone.
    TutorialView& AddView(TutorialType type) {
        Engine::GameObject& object = _world.CreateObject("Hint", &_controller.GetGameObject());
        auto& animator = object.AddComponent<Engine::Animator>();
        auto& view = object.AddComponent<TutorialView>();
        view.Setup(animator, type);
        _views.push_back(&view);
        return view;
    }
    // Reads each view's own active flag and ignores its parents, in the order of _views, so the
    // result compares directly with a Visible list.
    std::vector<bool> VisibleViews() const {
        std::vector<bool> visible;
        for (const TutorialView* view : _views) visible.push_back(view->GetGameObject().ActiveSelf());
        return visible;
    }
    // The index must exist in _views, as it is not checked; a playedView of -1 has to be filtered
    // out by the caller.
    std::string Trigger(int view) const { return _views[view]->GetComponent<Engine::Animator>()->LastTrigger(); }

    // Declared before _controller because members are initialised in declaration order and the
    // controller is created inside this world.
    Engine::World _world;
    TutorialController& _controller = _world.CreateObject("Hints").AddComponent<TutorialController>();
    std::vector<TutorialView*> _views;
};

using Visible = std::vector<bool>;

struct StageCase {
    const char* name;
    TutorialType stage;
    Visible expected;
    // Index into the views in SetUp's order, so 0 is the first DRAG and 3 the NONE view.
    int playedView;  // -1: none
    // Compared just when playedView is not negative. An empty string there means the view is shown
    // while its animator got no trigger.
    const char* trigger;
};

class TutorialHintsStageTest : public TutorialHintsTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(TutorialHintsStageTest, AStageShowsOnlyTheFirstViewOfItsType) {
    _controller.StartTutorial();
    RaiseStage(TutorialType::UPGRADE);  // something visible before, to be hidden
    // In the Upgrade case this repeats the stage already on show, so a repeated stage must leave
    // view 1 visible.
    RaiseStage(GetParam().stage);
    EXPECT_EQ(VisibleViews(), GetParam().expected);
    if (GetParam().playedView >= 0) {
        EXPECT_EQ(Trigger(GetParam().playedView), GetParam().trigger);
    }
}

// DRAG matches indices 0 and 2, and the expected list has just index 0 true. GROUP_ATTACK matches
// no view, so the UPGRADE hint raised before it must go and nothing replaces it. NONE does have a
// view at index 3, which is shown without a trigger.
INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialHintsStageTest,
    ::testing::Values(
        StageCase{"Drag", TutorialType::DRAG, Visible{true, false, false, false}, 0, "UI_DRAG"},
        StageCase{"Upgrade", TutorialType::UPGRADE, Visible{false, true, false, false}, 1, "UI_UPGRADE"},
        StageCase{"NoViewConfigured", TutorialType::GROUP_ATTACK, Visible{false, false, false, false}, -1, ""},
        StageCase{"NoneShowsItsViewWithoutTrigger", TutorialType::NONE, Visible{false, false, false, true}, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialHintsTest, TriggersFollowTheViewType) {
    // The cast value 9 checks the fallback: a type without a trigger of its own gives an empty
    // string, as NONE does.
    const std::vector<std::pair<TutorialType, std::string>> cases = {{TutorialType::NONE, ""},
                                                                     {TutorialType::DRAG, "UI_DRAG"},
                                                                     {TutorialType::UPGRADE, "UI_UPGRADE"},
                                                                     {TutorialType::GROUP_ATTACK, "UI_GROUP_ATTACK"},
                                                                     {static_cast<TutorialType>(9), ""}};
    for (const auto& [type, trigger] : cases) EXPECT_EQ(AddView(type).GetTrigger(), trigger);
}

TEST_F(TutorialHintsTest, StagesOutsideTheTutorialChangeNothing) {
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "Init hides every hint";
    RaiseStage(TutorialType::DRAG);
    // Starting after the DRAG stage was raised separates two faults: reacting before the start,
    // and catching up on a missed stage at the start. Either would make view 0 visible.
    _controller.StartTutorial();
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "earlier stages are not replayed";

    // Puts view 1 on show so that StopTutorial has something to hide.
    RaiseStage(TutorialType::UPGRADE);
    _controller.StopTutorial();
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "stopping hides the visible hint";
    // Raised once more after the stop, to prove that the controller no longer reacts and did not
    // just hide its views.
    RaiseStage(TutorialType::DRAG);
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false}));
}

// Stands in for the board: the test fires these signals by hand where a real map would fire them
// for a player's gesture. The getters return references to the members, so the object has to
// outlive whatever subscribes to them.
class FakeMapInfo final : public IMapControllerInfo {
public:
    Engine::Signal<>& MoveUnitsEvent() override { return _moveUnits; }
    Engine::Signal<>& UpgradeUnitEvent() override { return _upgradeUnit; }
    Engine::Signal<>& UpgradeStartedEvent() override { return _upgradeStarted; }
    Engine::Signal<>& MoveGroupUnitsEvent() override { return _moveGroupUnits; }
    Engine::Signal<int, Core::RaceType>& NodeTakenEvent() override { return _nodeTaken; }

private:
    Engine::Signal<> _moveUnits;
    Engine::Signal<> _upgradeUnit;
    Engine::Signal<> _upgradeStarted;
    Engine::Signal<> _moveGroupUnits;
    Engine::Signal<int, Core::RaceType> _nodeTaken;
};

// The recipe's hints driven by a real tutorial, as in the tutorial level.
TEST(TutorialHintsOnScreensTest, TheMenuHintsFollowTheLessons) {
    Engine::World world;
    world.GetLogger().SetEcho(false);
    Engine::GameObject& root = Engine::Instantiate(Prefab::Create(Testing::ClassicScreenRaces()));
    root.GetComponent<Gameplay::UI::GameViewController>()->Init();
    // Declared before the tutorial, so it is destroyed after it and the signals outlast their
    // user.
    FakeMapInfo map;
    constexpr auto PLAYER = Core::RaceType::BLUE;
    Gameplay::Tutorial::GameTutorial tutorial(map, PLAYER);
    // Uses ActiveInHierarchy, so a hint under an inactive parent counts as hidden. Names come out
    // in the order of the list here, whatever order the hints were shown in.
    auto visibleHints = [&root] {
        std::vector<std::string> visible;
        for (const char* hint : {"DragHint", "UpgradeHint", "GroupAttackHint", "GoalHint"})
            if (Prefab::FindElement(root, hint)->ActiveInHierarchy()) visible.emplace_back(hint);
        return visible;
    };
    using Hints = std::vector<std::string>;

    tutorial.ActiveAsync();
    EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    EXPECT_EQ(visibleHints(), Hints{});
    // The first lesson appears with a world step and not inside the start event, which is why the
    // check before this line still expects no hint.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(visibleHints(), Hints{"DragHint"});
    EXPECT_EQ(Prefab::FindElement(root, "DragHint")->GetComponent<Engine::Animator>()->CurrentClip(), "UI_DRAG");

    // Joins the two caption texts with " / " exactly as lines() joins the expected pair, so one
    // comparison covers both.
    auto caption = [&root](const char* hint) {
        Engine::GameObject& shown = *Prefab::FindElement(root, hint);
        return Prefab::FindElement(shown, TutorialHints::CAPTION)->GetComponent<Engine::Text>()->GetText() + " / " +
               Prefab::FindElement(shown, TutorialHints::CAPTION_2)->GetComponent<Engine::Text>()->GetText();
    };
    auto lines = [](const TutorialHints::Caption& caption) {
        return std::string(caption.first) + " / " + caption.second;
    };
    EXPECT_EQ(caption("DragHint"), lines(TutorialHints::LESSONS[0].lesson));
    // A send with no node taken after it. The run lasts 0.1 s longer than the wait for a result,
    // about six frames at 60 a second, so the judgement has surely fallen by the check.
    map.MoveUnitsEvent().Invoke();
    world.RunFor(Gameplay::Tutorial::FSM::BaseTutorState::SEND_RESULT_SECONDS + 0.1f, 1.0f / 60.0f);
    EXPECT_EQ(visibleHints(), Hints{"DragHint"}) << "a send that took nothing leaves the lesson on";
    EXPECT_EQ(caption("DragHint"), lines(TutorialHints::LESSONS[0].advice));

    // The lesson needs a new send followed by a node taken for PLAYER. No world step lies between
    // these calls and the check, so the stage must change inside the signal itself.
    map.MoveUnitsEvent().Invoke();
    map.NodeTakenEvent().Invoke(1, PLAYER);
    EXPECT_EQ(visibleHints(), Hints{"UpgradeHint"});
    EXPECT_EQ(caption("UpgradeHint"), lines(TutorialHints::LESSONS[1].lesson));
    // The started signal alone completes this lesson; UpgradeUnitEvent is never raised in this
    // test.
    map.UpgradeStartedEvent().Invoke();
    EXPECT_EQ(visibleHints(), Hints{"GroupAttackHint"});
    // The group lesson needs its own send signal first; the node taken after it then completes the
    // lesson.
    map.MoveGroupUnitsEvent().Invoke();
    map.NodeTakenEvent().Invoke(4, PLAYER);
    EXPECT_EQ(visibleHints(), Hints{"GoalHint"}) << "once learnt, the lessons leave the goal on show";
    EXPECT_EQ(caption("GoalHint"), lines(TutorialHints::GOAL));

    map.UpgradeStartedEvent().Invoke();
    tutorial.Disable();
    EXPECT_EQ(visibleHints(), Hints{});
    // The bus is static, so a listener left behind would outlive this test's world and reach later
    // tests. The world and its hints still exist here, so the zero counts come from unsubscribing
    // and not from destruction.
    EXPECT_EQ(EventBus<TutorialStepFailedEvent>::ListenerCount(), 0u);
    EXPECT_EQ(EventBus<ChangeTutorialStageEvent>::ListenerCount(), 0u);
}

}  // namespace
