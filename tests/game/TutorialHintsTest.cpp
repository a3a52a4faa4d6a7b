// The tutorial hints: one view shown per stage (the first of its type), its trigger set, NONE and
// unconfigured stages hiding all, nothing replayed or shown outside StartTutorial..StopTutorial;
// and the hints of the screens recipe following a real tutorial run.
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Tutorial/GameTutorial.h"
#include "Gameplay/UI/GameViewController.h"
#include "Gameplay/UI/Tutorial/TutorialController.h"
#include "Gameplay/UI/Tutorial/TutorialView.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Gameplay::UI::Tutorial::TutorialController;
using Gameplay::UI::Tutorial::TutorialType;
using Gameplay::UI::Tutorial::TutorialView;
using Prefab = Scenes::Prefabs::ScreensPrefab;

// The stage travels over the static bus and not through a call on the controller, so what a test
// sees depends on whether the controller is listening at that moment. Delivery is immediate: the
// tests check the views right after this call, with no world step between.
void RaiseStage(TutorialType type) {
    ChangeTutorialStageEvent event;
    event.TutorType = type;
    EventBus<ChangeTutorialStageEvent>::RaiseRegistrationInfo(event);
}

class TutorialHintsTest : public ::testing::Test {
protected:
    // Views in this order: DRAG, UPGRADE, a second DRAG, NONE; no GROUP_ATTACK view.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        std::vector<Engine::Ref<TutorialView>> views;
        // The second DRAG view, at index 2, must stay hidden when DRAG is raised, which proves
        // that the first match wins. Leaving out GROUP_ATTACK gives a stage for which no view
        // exists.
        for (TutorialType type : {TutorialType::DRAG, TutorialType::UPGRADE, TutorialType::DRAG, TutorialType::NONE})
            views.emplace_back(AddView(type));
        // The views are handed over before Init, which is expected to leave each of them hidden.
        _controller.SetViews(views);
        _controller.Init();
    }

    // The animator sits on the same object as the view, so Trigger can find it again from the
    // view. Views are recorded in the order of creation, which makes an index in _views match an
    // index in the expected lists.
    TutorialView& AddView(TutorialType type) {
        Engine::GameObject& object = _world.CreateObject("Hint", &_controller.GetGameObject());
        auto& animator = object.AddComponent<Engine::Animator>();
        auto& view = object.AddComponent<TutorialView>();
        view.Setup(animator, type);
        _views.push_back(&view);
        return view;
    }
    // Reads each view's own flag rather than its state in the hierarchy, so the result does not
    // depend on the parent object.
    std::vector<bool> VisibleViews() const {
        std::vector<bool> visible;
        for (const TutorialView* view : _views) visible.push_back(view->GetGameObject().ActiveSelf());
        return visible;
    }
    std::string Trigger(int view) const { return _views[view]->GetComponent<Engine::Animator>()->LastTrigger(); }

    Engine::World _world;
    // Built from _world by its initialiser, so _world has to be declared above it.
    TutorialController& _controller = _world.CreateObject("Hints").AddComponent<TutorialController>();
    std::vector<TutorialView*> _views;
};

using Visible = std::vector<bool>;

// The expected list follows the order of the views in SetUp; playedView is an index into the same
// list, and trigger is ignored when that index is -1.
struct StageCase {
    const char* name;
    TutorialType stage;
    Visible expected;
    int playedView;  // -1: none
    const char* trigger;
};

class TutorialHintsStageTest : public TutorialHintsTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(TutorialHintsStageTest, AStageShowsOnlyTheFirstViewOfItsType) {
    // Starting comes first, because a stage raised before the start is not replayed.
    _controller.StartTutorial();
    RaiseStage(TutorialType::UPGRADE);  // something visible before, to be hidden
    // In the Upgrade case the same stage arrives twice in a row, and its view has to stay visible.
    RaiseStage(GetParam().stage);
    EXPECT_EQ(VisibleViews(), GetParam().expected);
    // Without this guard the NoViewConfigured case would index _views with -1.
    if (GetParam().playedView >= 0) {
        EXPECT_EQ(Trigger(GetParam().playedView), GetParam().trigger);
    }
}

// Drag shows view 0 and leaves view 2, also DRAG, hidden. NONE is matched by type like the others:
// as a NONE view is configured at index 3, that view is shown, but its trigger stays empty.
INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialHintsStageTest,
    ::testing::Values(
        StageCase{"Drag", TutorialType::DRAG, Visible{true, false, false, false}, 0, "UI_DRAG"},
        StageCase{"Upgrade", TutorialType::UPGRADE, Visible{false, true, false, false}, 1, "UI_UPGRADE"},
        StageCase{"NoViewConfigured", TutorialType::GROUP_ATTACK, Visible{false, false, false, false}, -1, ""},
        StageCase{"NoneShowsItsViewWithoutTrigger", TutorialType::NONE, Visible{false, false, false, true}, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialHintsTest, TriggersFollowTheViewType) {
    // The value 9, cast to the enum, must give an empty trigger just as NONE does, rather than
    // fail.
    const std::vector<std::pair<TutorialType, std::string>> cases = {{TutorialType::NONE, ""},
                                                                     {TutorialType::DRAG, "UI_DRAG"},
                                                                     {TutorialType::UPGRADE, "UI_UPGRADE"},
                                                                     {TutorialType::GROUP_ATTACK, "UI_GROUP_ATTACK"},
                                                                     {static_cast<TutorialType>(9), ""}};
    // These extra views are never passed to the controller, as SetViews already ran in SetUp; the
    // trigger name is read from the view without playing it.
    for (const auto& [type, trigger] : cases) EXPECT_EQ(AddView(type).GetTrigger(), trigger);
}

TEST_F(TutorialHintsTest, StagesOutsideTheTutorialChangeNothing) {
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "Init hides every hint";
    RaiseStage(TutorialType::DRAG);
    _controller.StartTutorial();
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "earlier stages are not replayed";

    // A hint is made visible first, so that the check after StopTutorial shows it being hidden and
    // not merely staying hidden.
    RaiseStage(TutorialType::UPGRADE);
    _controller.StopTutorial();
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false})) << "stopping hides the visible hint";
    RaiseStage(TutorialType::DRAG);
    EXPECT_EQ(VisibleViews(), (Visible{false, false, false, false}));
}

// Offers the four map signals with no map behind them. Each getter returns a reference to the
// stored signal, so the tutorial subscribes to the same object that the test invokes.
class FakeMapInfo final : public IMapControllerInfo {
public:
    Engine::Signal<>& MoveUnitsEvent() override { return _moveUnits; }
    Engine::Signal<>& UpgradeUnitEvent() override { return _upgradeUnit; }
    Engine::Signal<>& UpgradeStartedEvent() override { return _upgradeStarted; }
    Engine::Signal<>& MoveGroupUnitsEvent() override { return _moveGroupUnits; }

private:
    Engine::Signal<> _moveUnits;
    Engine::Signal<> _upgradeUnit;
    Engine::Signal<> _upgradeStarted;
    Engine::Signal<> _moveGroupUnits;
};

// The recipe's hints driven by a real tutorial, as in the tutorial level.
TEST(TutorialHintsOnScreensTest, TheMenuHintsFollowTheLessons) {
    Engine::World world;
    world.GetLogger().SetEcho(false);
    Engine::GameObject& root = Engine::Instantiate(Prefab::Create());
    // The screens are initialised before the tutorial starts, since a stage raised while the hints
    // are not listening would be lost.
    root.GetComponent<Gameplay::UI::GameViewController>()->Init();
    FakeMapInfo map;
    Gameplay::Tutorial::GameTutorial tutorial(map);
    // Uses the state in the hierarchy, so a hint counts only if its parents are active too. The
    // names come out in the fixed order of the loop.
    auto visibleHints = [&root] {
        std::vector<std::string> visible;
        for (const char* hint : {"DragHint", "UpgradeHint", "GroupAttackHint"})
            if (Prefab::FindElement(root, hint)->ActiveInHierarchy()) visible.emplace_back(hint);
        return visible;
    };
    using Hints = std::vector<std::string>;

    tutorial.ActiveAsync();
    EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    EXPECT_EQ(visibleHints(), Hints{});
    // The first lesson needs one world step after StartGameEvent; the later ones switch inside the
    // signal's Invoke, with no step between.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(visibleHints(), Hints{"DragHint"});
    EXPECT_EQ(Prefab::FindElement(root, "DragHint")->GetComponent<Engine::Animator>()->CurrentClip(), "UI_DRAG");

    map.MoveUnitsEvent().Invoke();
    EXPECT_EQ(visibleHints(), Hints{"UpgradeHint"});
    map.UpgradeStartedEvent().Invoke();
    EXPECT_EQ(visibleHints(), Hints{"GroupAttackHint"});
    map.MoveGroupUnitsEvent().Invoke();
    EXPECT_EQ(visibleHints(), Hints{});

    // The lessons are over by now, so neither a late upgrade nor Disable may bring a hint back.
    map.UpgradeStartedEvent().Invoke();
    tutorial.Disable();
    EXPECT_EQ(visibleHints(), Hints{});
    // The bus is static and outlives this test, so a listener left behind would hear the stages of
    // later tests. The screens still exist here, so their hints must have unsubscribed by
    // themselves.
    EXPECT_EQ(EventBus<ChangeTutorialStageEvent>::ListenerCount(), 0u);
}

}  // namespace
