// The tutorial's lessons against a fake map event source: the start a frame after ActiveAsync,
// after what the caller raises at once; DRAG -> UPGRADE -> GROUP_ATTACK -> NONE, each on its own
// gesture doing its work; a try that did not work reported once its result is due; Disable from
// any point; and no listener left on the map afterwards.
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"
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
using Core::RaceType;
using Core::TutorialType;
using Gameplay::Tutorial::GameTutorial;

constexpr float FRAME = 1.0f / 60.0f;

class FakeMapInfo final : public IMapControllerInfo {
public:
    Engine::Signal<>& MoveUnitsEvent() override { return _moveUnits; }
    Engine::Signal<>& UpgradeUnitEvent() override { return _upgradeUnit; }
    Engine::Signal<>& UpgradeStartedEvent() override { return _upgradeStarted; }
    Engine::Signal<>& MoveGroupUnitsEvent() override { return _moveGroupUnits; }
    Engine::Signal<int, RaceType>& NodeTakenEvent() override { return _nodeTaken; }
    size_t ListenerCount() const {
        return _moveUnits.Count() + _upgradeUnit.Count() + _upgradeStarted.Count() + _moveGroupUnits.Count() +
               _nodeTaken.Count();
    }

private:
    Engine::Signal<> _moveUnits;
    Engine::Signal<> _upgradeUnit;
    Engine::Signal<> _upgradeStarted;
    Engine::Signal<> _moveGroupUnits;
    Engine::Signal<int, RaceType> _nodeTaken;
};

// Writes every tutorial-related event into one log, in the order raised.
struct EventLog {
    std::vector<std::string> lines;
    void OnStartGame(const StartGameEvent&) { lines.emplace_back("start"); }
    void OnShow(const ShowTutorialEvent&) { lines.emplace_back("show"); }
    void OnHide(const HideTutorialEvent&) { lines.emplace_back("hide"); }
    void OnStage(const ChangeTutorialStageEvent& evt) { lines.push_back(Name(evt.TutorType)); }
    void OnFailed(const TutorialStepFailedEvent& evt) { lines.push_back("failed " + Name(evt.TutorType)); }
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
constexpr RaceType PLAYER = RaceType::BLUE;

class TutorialFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        EventBus<StartGameEvent>::AddListener(&_log, &EventLog::OnStartGame);
        EventBus<ShowTutorialEvent>::AddListener(&_log, &EventLog::OnShow);
        EventBus<HideTutorialEvent>::AddListener(&_log, &EventLog::OnHide);
        EventBus<ChangeTutorialStageEvent>::AddListener(&_log, &EventLog::OnStage);
        EventBus<TutorialStepFailedEvent>::AddListener(&_log, &EventLog::OnFailed);
    }

    // What the tutorial level's driver does at game start.
    void StartTutorial() {
        _tutorial->ActiveAsync();
        EventBus<StartGameEvent>::RaiseRegistrationInfo({});
        _world.Step(FRAME);
    }
    // The map's events as the gestures raise them: a send to a neighbour, a node changing hands,
    // an upgrade request that raised the node's level and one refused (too few units), a send
    // along a path.
    void Move() { _map.MoveUnitsEvent().Invoke(); }
    void Take(RaceType owner = PLAYER) { _map.NodeTakenEvent().Invoke(4, owner); }
    void Upgrade() {
        _map.UpgradeUnitEvent().Invoke();
        _map.UpgradeStartedEvent().Invoke();
    }
    void RefusedUpgrade() { _map.UpgradeUnitEvent().Invoke(); }
    void GroupMove() { _map.MoveGroupUnitsEvent().Invoke(); }
    // Each lesson's gesture doing its work.
    void LearnDrag() {
        Move();
        Take();
    }
    void LearnGroupAttack() {
        GroupMove();
        Take();
    }
    void Wait(float seconds) { _world.RunFor(seconds, FRAME); }
    Lines LogAfterStart() const { return Lines(_log.lines.begin() + 3, _log.lines.end()); }

    static constexpr float RESULT = Gameplay::Tutorial::FSM::BaseTutorState::SEND_RESULT_SECONDS;

    Engine::World _world;
    FakeMapInfo _map;
    EventLog _log;
    std::unique_ptr<GameTutorial> _tutorial = std::make_unique<GameTutorial>(_map, PLAYER);
};

TEST_F(TutorialFlowTest, ConstructionRaisesNothingAndTheStartFollowsTheCallersStartGame) {
    EXPECT_TRUE(_log.lines.empty());
    _tutorial->ActiveAsync();
    EXPECT_TRUE(_log.lines.empty()) << "ActiveAsync returns before starting";
    EventBus<StartGameEvent>::RaiseRegistrationInfo({});
    _world.Step(FRAME);
    EXPECT_EQ(_log.lines, (Lines{"start", "show", "DRAG"}));
}

// A lesson is learnt when its own gesture did its work: a send to a neighbour that took a node for
// the player, an upgrade that started, a send along a path that took a node for the player.
TEST_F(TutorialFlowTest, LessonsAdvanceOnlyWhenTheirOwnGestureDidItsWork) {
    StartTutorial();
    GroupMove();  // the wrong gesture, even one that takes a node
    Take();
    Upgrade();
    Wait(RESULT + 0.5f);
    Take();  // a node taken with no send of the lesson's kind pending
    Move();
    Take(RaceType::RED);  // someone else's capture
    EXPECT_EQ(LogAfterStart(), Lines{});
    Take();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE"}));

    LearnDrag();  // already in the upgrade lesson
    LearnGroupAttack();
    Upgrade();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK"}));

    LearnDrag();  // a node taken by a send straight to a neighbour is not a group attack
    Wait(RESULT + 0.5f);
    LearnGroupAttack();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE"}));
}

// A try that did its work too late or not at all is reported once its result is due, and the
// lesson stays to be tried again; a new try waits afresh.
TEST_F(TutorialFlowTest, AFailedTryIsReportedAndTheLessonWaitsForTheNext) {
    StartTutorial();
    Move();
    Wait(RESULT - 0.5f);
    Move();
    Wait(RESULT - 0.5f);
    EXPECT_EQ(LogAfterStart(), Lines{}) << "the second send is still landing";
    Wait(1.0f);
    EXPECT_EQ(LogAfterStart(), (Lines{"failed DRAG"}));

    LearnDrag();
    RefusedUpgrade();
    EXPECT_EQ(LogAfterStart(), (Lines{"failed DRAG", "UPGRADE"})) << "judged on the next frame";
    _world.Step(FRAME);
    Upgrade();
    GroupMove();
    Wait(RESULT + 0.5f);
    LearnGroupAttack();
    EXPECT_EQ(LogAfterStart(),
              (Lines{"failed DRAG", "UPGRADE", "failed UPGRADE", "GROUP_ATTACK", "failed GROUP_ATTACK", "NONE"}));
}

TEST_F(TutorialFlowTest, ALessonLearntDropsTheJudgementOfItsEarlierTry) {
    StartTutorial();
    Move();
    Move();
    Take();
    RefusedUpgrade();
    Upgrade();
    Wait(RESULT + 0.5f);
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK"}));
}

TEST_F(TutorialFlowTest, AfterTheLastLessonNothingIsAnnouncedAndNothingListens) {
    StartTutorial();
    LearnDrag();
    Upgrade();
    LearnGroupAttack();
    EXPECT_EQ(_map.ListenerCount(), 0u);
    LearnDrag();
    Upgrade();
    LearnGroupAttack();
    Wait(RESULT + 0.5f);
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE"}));

    _tutorial->Disable();
    EXPECT_EQ(LogAfterStart(), (Lines{"UPGRADE", "GROUP_ATTACK", "NONE", "hide"}));
}

// Disable in each lesson, with a try still being judged: it hides the tutorial and leaves nothing
// attached to the map, so later gestures announce nothing and the pending try is never reported.
class TutorialDisableTest : public TutorialFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialDisableTest, DisableHidesAndDetachesTheRunningLesson) {
    StartTutorial();
    const int lessonsLearnt = GetParam();
    if (lessonsLearnt > 0) LearnDrag();
    if (lessonsLearnt > 1) Upgrade();
    Move();
    GroupMove();
    const size_t logged = _log.lines.size();

    _tutorial->Disable();
    EXPECT_EQ(_map.ListenerCount(), 0u);
    LearnDrag();
    Upgrade();
    LearnGroupAttack();
    Wait(RESULT + 0.5f);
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

TEST_F(TutorialFlowTest, ATutorialDestroyedWhileJudgingATryReportsNothing) {
    StartTutorial();
    Move();
    _tutorial.reset();
    Wait(RESULT + 0.5f);
    EXPECT_EQ(LogAfterStart(), Lines{});
}

}  // namespace
