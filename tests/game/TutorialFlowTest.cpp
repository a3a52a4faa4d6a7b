// The tutorial's lessons against a fake map event source: the start a frame after ActiveAsync,
// after what the caller raises at once; DRAG -> UPGRADE -> GROUP_ATTACK -> NONE on the matching
// map events only; Disable from any point; and no listener left on the map afterwards.
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Tutorial/GameTutorial.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Gameplay::Tutorial::GameTutorial;
using Gameplay::UI::Tutorial::TutorialType;

constexpr float FRAME = 1.0f / 60.0f;

class FakeMapInfo final : public IMapControllerInfo {
public:
    Engine::Signal<>& MoveUnitsEvent() override { return _moveUnits; }
    Engine::Signal<>& UpgradeUnitEvent() override { return _upgradeUnit; }
    Engine::Signal<>& UpgradeStartedEvent() override { return _upgradeStarted; }
    Engine::Signal<>& MoveGroupUnitsEvent() override { return _moveGroupUnits; }
    size_t ListenerCount() const {
        return _moveUnits.Count() + _upgradeUnit.Count() + _upgradeStarted.Count() + _moveGroupUnits.Count();
    }

private:
    Engine::Signal<> _moveUnits;
    Engine::Signal<> _upgradeUnit;
    Engine::Signal<> _upgradeStarted;
    Engine::Signal<> _moveGroupUnits;
};

// Writes every tutorial-related event into one log, in the order raised.
struct EventLog {
    std::vector<std::string> lines;
    void OnStartGame(const StartGameEvent&) { lines.emplace_back("start"); }
    void OnShow(const ShowTutorialEvent&) { lines.emplace_back("show"); }
    void OnHide(const HideTutorialEvent&) { lines.emplace_back("hide"); }
    void OnStage(const ChangeTutorialStageEvent& evt) { lines.push_back(Name(evt.TutorType)); }
    static std::string Name(TutorialType type) {
        switch (type) {
        case TutorialType::DRAG: return "DRAG";
        case TutorialType::UPGRADE: return "UPGRADE";
        case TutorialType::GROUP_ATTACK: return "GROUP_ATTACK";
        default: return "NONE";
        }
    }
};

using Lines = std::vector<std::string>;

class TutorialFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        EventBus<StartGameEvent>::AddListener(&_log, &EventLog::OnStartGame);
        EventBus<ShowTutorialEvent>::AddListener(&_log, &EventLog::OnShow);
        EventBus<HideTutorialEvent>::AddListener(&_log, &EventLog::OnHide);
        EventBus<ChangeTutorialStageEvent>::AddListener(&_log, &EventLog::OnStage);
    }

    // What the tutorial level's driver does at game start.
    void StartTutorial() {
        _tutorial->ActiveAsync();
        EventBus<StartGameEvent>::RaiseRegistrationInfo({});
        _world.Step(FRAME);
    }
    // Every map event of the fake, in turn, as a move, an upgrade or a path move.
    void Move() { _map.MoveUnitsEvent().Invoke(); }
    // An upgrade request that raised the node's level, and one refused (too few units).
    void Upgrade() {
        _map.UpgradeUnitEvent().Invoke();
        _map.UpgradeStartedEvent().Invoke();
    }
    void RefusedUpgrade() { _map.UpgradeUnitEvent().Invoke(); }
    void GroupMove() { _map.MoveGroupUnitsEvent().Invoke(); }
    Lines LogAfterStart() const { return Lines(_log.lines.begin() + 3, _log.lines.end()); }

    Engine::World _world;
    FakeMapInfo _map;
    EventLog _log;
    std::unique_ptr<GameTutorial> _tutorial = std::make_unique<GameTutorial>(_map);
};

TEST_F(TutorialFlowTest, ConstructionRaisesNothingAndTheStartFollowsTheCallersStartGame) {
    EXPECT_TRUE(_log.lines.empty());
    _tutorial->ActiveAsync();
    EXPECT_TRUE(_log.lines.empty()) << "ActiveAsync returns before starting";
    EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    _world.Step(FRAME);
    EXPECT_EQ(_log.lines, (Lines{"start", "show", "DRAG"}));
}

TEST_F(TutorialFlowTest, LessonsAdvanceOnTheirOwnEventOnlyAndEachOnItsFirst) {
    StartTutorial();
    GroupMove();  // wrong kinds during the drag lesson
    Upgrade();
    Move();
    Move();  // already in the upgrade lesson
    GroupMove();
    RefusedUpgrade();  // a double tap without enough units teaches nothing
    Upgrade();
    Upgrade();
    Move();
    GroupMove();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE"}));
}

TEST_F(TutorialFlowTest, AfterTheLastLessonNothingIsAnnouncedAndNothingListens) {
    StartTutorial();
    Move();
    Upgrade();
    GroupMove();
    EXPECT_EQ(_map.ListenerCount(), 0u);
    Move();
    Upgrade();
    GroupMove();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE"}));

    _tutorial->Disable();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE", "hide"}));
}

// Disable in each lesson: it hides the tutorial and leaves nothing attached to the map, so later
// gestures announce nothing.
class TutorialDisableTest : public TutorialFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialDisableTest, DisableHidesAndDetachesTheRunningLesson) {
    StartTutorial();
    const int lessonsLearnt = GetParam();
    if (lessonsLearnt > 0) Move();
    if (lessonsLearnt > 1) Upgrade();
    const size_t logged = _log.lines.size();

    _tutorial->Disable();
    EXPECT_EQ(_map.ListenerCount(), 0u);
    Move();
    Upgrade();
    GroupMove();
    EXPECT_EQ(Lines(_log.lines.begin() + static_cast<long>(logged), _log.lines.end()), (Lines{"hide"}));
    EXPECT_NE(_tutorial->CurrentState(), nullptr) << "the stopped lesson stays current";
}

const char* const LESSONS[] = {"Drag", "Upgrade", "GroupAttack"};
INSTANTIATE_TEST_SUITE_P(InEachLesson, TutorialDisableTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(LESSONS[info.param]); });

TEST_F(TutorialFlowTest, ADisableBeforeTheStartResumesKeepsTheTutorialHidden) {
    _tutorial->ActiveAsync();
    _tutorial->Disable();
    _world.RunFor(0.5f, FRAME);
    EXPECT_EQ(_log.lines, (Lines{"hide"}));
    EXPECT_EQ(_map.ListenerCount(), 0u);
}

TEST_F(TutorialFlowTest, ATutorialDestroyedBeforeItsStartNeverResumes) {
    _tutorial->ActiveAsync();
    _tutorial.reset();
    _world.RunFor(0.5f, FRAME);
    EXPECT_TRUE(_log.lines.empty());
}

}  // namespace
