// The touch handler's records: what a press, moves and a release publish, what is suppressed as a
// repeat, and what switching control off, a second finger or a press on the interface do.
#include "CaseName.h"
#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/TouchInputHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::TouchPhase;
using Gameplay::Player::EInputState;
using Gameplay::Player::InputData;
using Gameplay::Player::TouchInputHandler;
using glm::vec2;
using glm::vec3;

// Drives a handler inside a real world: touches enter through the input queue, a frame lets the
// handler read them, and what it publishes is collected in _records in order. Tests therefore
// check the sequence of records and not the handler's inner steps.
class TouchInputHandlerTest : public ::testing::Test {
protected:
    // The last input is static and outlives a test. Left in place, it would be what the next
    // test's first record is compared with when repeats are dropped.
    void SetUp() override { InputData::SetLastInput(std::nullopt); }

    // Call it once a test, since a second handler would add its records to the same list. The
    // world owns the component, so the reference holds only while its object lives. The flag
    // decides whether switching control off during a press publishes an End record with zero
    // points.
    TouchInputHandler& MakeHandler(bool sendZeroOnDisable = true) {
        auto& handler = _world.CreateObject("input").AddComponent<TouchInputHandler>(true, sendZeroOnDisable);
        handler.TouchInputEvent().Add(this, [this](const InputData& data) { _records.push_back(data); });
        return handler;
    }
    // Queues one finger event and runs the frame that reads it.
    void Touch(TouchPhase phase, vec2 position, int finger = 0) {
        // One event goes into one frame, so a press and its release are never read together.
        _world.GetInput().QueueTouch(finger, phase, position);
        Frame();
    }
    void Frame() { _world.Step(1.0f / 60.0f); }

    Engine::World _world;
    std::vector<InputData> _records;
};

// A Start knows only where the press began, so its end point, direction and distance are zero. The
// End carries both points, and the handler then returns to None with a zero start point, ready for
// the next press.
TEST_F(TouchInputHandlerTest, TapPublishesAStartAtThePressAndAnEndAtTheSameSpot) {
    TouchInputHandler& handler = MakeHandler();
    Touch(TouchPhase::Began, {100, 200});
    Touch(TouchPhase::Ended, {100, 200});

    ASSERT_EQ(_records.size(), 2u);
    EXPECT_EQ(_records[0].State, EInputState::Start);
    EXPECT_EQ(_records[0].StartPoint, vec3(100, 200, 0));
    EXPECT_EQ(_records[0].EndPoint, vec3(0));
    EXPECT_EQ(_records[0].Direction, vec3(0));
    EXPECT_EQ(_records[0].Distance, 0.0f);
    EXPECT_EQ(_records[1].State, EInputState::End);
    EXPECT_EQ(_records[1].StartPoint, vec3(100, 200, 0));
    EXPECT_EQ(_records[1].EndPoint, vec3(100, 200, 0));
    EXPECT_EQ(handler.State(), EInputState::None);
    EXPECT_EQ(handler.StartPoint(), vec3(0));
}

TEST_F(TouchInputHandlerTest, FingerHeldStillPublishesOneStartOnly) {
    MakeHandler();
    Touch(TouchPhase::Began, {300, 400});
    // Thirty frames are half a second in which the finger stays down without a new event; none of
    // them may add a record to the Start.
    for (int frame = 0; frame < 30; ++frame) Frame();  // stationary every frame
    ASSERT_EQ(_records.size(), 1u);
    EXPECT_EQ(_records[0].State, EInputState::Start);
}

// The numbers form a 3-4-5 triangle: from (100, 100) to (130, 140) is (30, 40), which is 50 long,
// and divided by its length gives (0.6, 0.8).
TEST_F(TouchInputHandlerTest, ContinueCarriesPixelDistanceAndUnitDirectionFromThePress) {
    MakeHandler();
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {130, 140});

    ASSERT_EQ(_records.size(), 2u);
    const InputData& move = _records[1];
    EXPECT_EQ(move.State, EInputState::Continue);
    EXPECT_EQ(move.StartPoint, vec3(100, 100, 0));
    EXPECT_EQ(move.EndPoint, vec3(130, 140, 0));
    EXPECT_FLOAT_EQ(move.Distance, 50.0f);
    EXPECT_FLOAT_EQ(move.Direction.x, 0.6f);
    EXPECT_FLOAT_EQ(move.Direction.y, 0.8f);
    EXPECT_EQ(move.Direction.z, 0.0f);
}

// The distance is measured from the last published end point, 150, and not from the frame before.
// The last move is only 0.03 beyond 150.09, so comparing neighbouring frames would drop it and a
// slow drag would never be reported.
TEST_F(TouchInputHandlerTest, MovesUnderATenthOfAPixelAreDroppedUntilTheyAddUp) {
    MakeHandler();
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {150, 100});
    Touch(TouchPhase::Moved, {150.05f, 100});  // 0.05 from the last published end point
    Touch(TouchPhase::Moved, {150.09f, 100});  // 0.09: still the same point
    EXPECT_EQ(_records.size(), 2u);
    Touch(TouchPhase::Moved, {150.12f, 100});  // 0.12: a new point
    ASSERT_EQ(_records.size(), 3u);
    EXPECT_FLOAT_EQ(_records[2].EndPoint.x, 150.12f);
}

// The second Start has the same points as the first. The End between them keeps it from counting
// as a repeat, so two taps give four records: Start, End, Start, End.
TEST_F(TouchInputHandlerTest, SecondPressAtTheSameSpotIsPublishedAgain) {
    MakeHandler();
    for (int press = 0; press < 2; ++press) {
        Touch(TouchPhase::Began, {500, 600});
        Touch(TouchPhase::Ended, {500, 600});
    }
    ASSERT_EQ(_records.size(), 4u);
    EXPECT_EQ(_records[2].State, EInputState::Start);
    EXPECT_EQ(_records[3].State, EInputState::End);
}

// An End must get past the repeat check; otherwise a drag that stops before the finger lifts would
// leave its listeners waiting for a release.
TEST_F(TouchInputHandlerTest, ReleaseWithoutMovingIsPublishedEvenWhenItRepeatsTheLastRecord) {
    MakeHandler();
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {200, 100});
    Touch(TouchPhase::Ended, {200, 100});  // same points as the Continue before it
    ASSERT_EQ(_records.size(), 3u);
    EXPECT_EQ(_records[2].State, EInputState::End);
}

// A second finger is a pinch of the board: it produces no record of its own, closes the first
// finger's press without a release, and no finger is read until both are up; the next press is.
TEST_F(TouchInputHandlerTest, SecondFingerNeverProducesRecordsAndEndsThePressWithoutARelease) {
    MakeHandler();
    Touch(TouchPhase::Began, {100, 100}, 0);
    Touch(TouchPhase::Began, {700, 900}, 1);
    Touch(TouchPhase::Moved, {750, 950}, 1);
    Touch(TouchPhase::Ended, {750, 950}, 1);
    Touch(TouchPhase::Moved, {300, 300}, 0);
    Touch(TouchPhase::Ended, {300, 300}, 0);
    // Six events give two records: the Start of finger 0 and the End that the arrival of finger 1
    // causes. The later moves and releases of both fingers add nothing.
    ASSERT_EQ(_records.size(), 2u);
    EXPECT_EQ(_records[0].StartPoint, vec3(100, 100, 0));
    EXPECT_EQ(_records[1].State, EInputState::End);
    // Lets a listener tell a press that was cut short from one that the finger finished.
    EXPECT_TRUE(_records[1].IsEndWithoutRelease());

    Frame();
    Touch(TouchPhase::Began, {400, 400}, 0);
    ASSERT_EQ(_records.size(), 3u);
    EXPECT_EQ(_records[2].StartPoint, vec3(400, 400, 0));
}

// Where the press began decides for the whole touch. At 1800 it is on the bar, so moving to 900
// does not turn it into a press on the map. A new press at 900 is read as usual, which shows that
// the block ends with the touch.
TEST_F(TouchInputHandlerTest, TouchThatBeganOverTheInterfaceNeverReachesTheWorld) {
    MakeHandler();
    _world.GetInput().SetUiHitTest([](vec2 p) { return p.y > 1700; });  // a button bar at the bottom
    Touch(TouchPhase::Began, {540, 1800});
    Touch(TouchPhase::Moved, {540, 900});  // dragged off the button onto the map
    Touch(TouchPhase::Ended, {540, 900});
    EXPECT_TRUE(_records.empty());

    Touch(TouchPhase::Began, {540, 900});
    ASSERT_EQ(_records.size(), 1u);
    EXPECT_EQ(_records[0].State, EInputState::Start);
}

TEST_F(TouchInputHandlerTest, NothingIsReadWhileControlIsOff) {
    // Built with false so that switching control off cannot publish a record itself and the list
    // shows the touches alone.
    TouchInputHandler& handler = MakeHandler(false);
    handler.SetReceiveUserControl(false);
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(_records.empty());
}

// The count covers what switching off publishes by itself, as the test clears the earlier records
// first.
struct SwitchOffCase {
    bool sendZeroOnDisable;
    size_t recordsAfterSwitchOff;
};

class TouchInputSwitchOffTest : public TouchInputHandlerTest, public ::testing::WithParamInterface<SwitchOffCase> {};

// Whether or not a record is sent, the handler must drop its press: state None and start point
// zero. The second call finds control already off and must not send another End.
TEST_P(TouchInputSwitchOffTest, SwitchingControlOffMidPressEndsItOnce) {
    TouchInputHandler& handler = MakeHandler(GetParam().sendZeroOnDisable);
    Touch(TouchPhase::Began, {100, 100});
    Touch(TouchPhase::Moved, {200, 300});
    // Drops the Start and the Continue, so the size checked below is that of the switch-off alone.
    _records.clear();

    handler.SetReceiveUserControl(false);
    handler.SetReceiveUserControl(false);  // already off: nothing more
    ASSERT_EQ(_records.size(), GetParam().recordsAfterSwitchOff);
    EXPECT_EQ(handler.State(), EInputState::None);
    EXPECT_EQ(handler.StartPoint(), vec3(0));
    // With the flag false there is no record to look at, and reading _records[0] would be out of
    // range.
    if (_records.empty()) return;
    EXPECT_EQ(_records[0].State, EInputState::End);
    // The End carries zeros and not the press at (100, 100) or the last point (200, 300), unlike
    // the End of a real release.
    EXPECT_EQ(_records[0].StartPoint, vec3(0));
    EXPECT_EQ(_records[0].EndPoint, vec3(0));
    EXPECT_EQ(_records[0].Direction, vec3(0));
    EXPECT_EQ(_records[0].Distance, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchInputSwitchOffTest,
                         ::testing::Values(SwitchOffCase{true, 1}, SwitchOffCase{false, 0}), [](const auto& info) {
                             return Testing::CaseName("SendZeroOnDisable", info.param.sendZeroOnDisable);
                         });

}  // namespace
