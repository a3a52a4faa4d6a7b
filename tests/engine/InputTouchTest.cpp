// Touches: queued finger events become one phase change per finger per frame, so quick presses
// and releases are never lost; moves merge; a touch begun over the user interface stays marked.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

// Feeds raw finger events into the input system's queue and reads them back through the static
// Input calls, one World step at a time. Queue only stores an event; it becomes visible as a touch
// when a later step delivers it. NextFrames runs those steps and collects the phase of the first
// touch, so a test compares what it queued with what a game would see in each frame. Events still
// waiting carry over to later frames, which is why tests step until the queue has drained.
class InputTouch : public ::testing::Test {
protected:
    World world;
    // Bound from world, so it has to be declared after it.
    InputSystem& input = world.GetInput();

    void Queue(TouchPhase phase, glm::vec2 position, int finger = 0) { input.QueueTouch(finger, phase, position); }
    // The first touch's phase after the next frame's input step, or nothing when no finger is down.
    std::vector<TouchPhase> NextFrames(int count) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < count; ++i) {
            world.Step(1.0f / 60.0f);
            // A frame without touches adds nothing, so the result may be shorter than count, and
            // an empty list means that no finger was seen.
            if (Input::TouchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
        }
        return phases;
    }
};

using Phases = std::vector<TouchPhase>;
constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Stationary = TouchPhase::Stationary;
constexpr auto Ended = TouchPhase::Ended;
constexpr auto Canceled = TouchPhase::Canceled;

TEST_F(InputTouch, APressHeldAndReleasedRunsThroughItsPhases) {
    Queue(Began, {10, 20});
    EXPECT_EQ(NextFrames(1), Phases{Began});
    EXPECT_EQ(NextFrames(2), (Phases{Stationary, Stationary}));
    Queue(Moved, {30, 40});
    EXPECT_EQ(NextFrames(1), Phases{Moved});
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));
    Queue(Ended, {31, 41});
    EXPECT_EQ(NextFrames(1), Phases{Ended});
    // A released touch stays readable for the frame that reports Ended, with its final position,
    // and is gone one frame later.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(31, 41));
    EXPECT_EQ(NextFrames(1), Phases{});
}

TEST_F(InputTouch, EventsQueuedInOneFrameAreDeliveredOnePerFrame) {
    struct Case {
        const char* what;
        std::vector<TouchPhase> queued;
        Phases delivered;
    };
    const Case cases[] = {
        {"tap", {Began, Ended}, {Began, Ended}},
        {"tap with a wobble", {Began, Moved, Ended}, {Began, Moved, Ended}},
        {"cancelled press", {Began, Canceled}, {Began, Canceled}},
        {"two taps", {Began, Ended, Began, Ended}, {Began, Ended, Began, Ended}},
        {"moves merge", {Began, Moved, Moved, Moved, Ended}, {Began, Moved, Ended}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (TouchPhase phase : c.queued) Queue(phase, {5, 5});
        // Runs one frame more than there are phases expected: a tap needs two, and the third must
        // add nothing. This also drains the finger before the next case, since all cases share one
        // World.
        EXPECT_EQ(NextFrames(static_cast<int>(c.delivered.size()) + 1), c.delivered);
    }
}

TEST_F(InputTouch, MergedMovesKeepTheLatestPosition) {
    Queue(Began, {0, 0});
    // Delivers the press on its own first, so that the next frame is free to report the merged
    // move.
    NextFrames(1);
    Queue(Moved, {1, 1});
    Queue(Moved, {2, 2});
    Queue(Moved, {3, 3});
    NextFrames(1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(3, 3));
}

TEST_F(InputTouch, FingersAreListedInTheOrderTheyWentDown) {
    // The larger id goes down first, so a list sorted by id would fail here.
    Queue(Began, {1, 1}, 7);
    Queue(Began, {2, 2}, 3);
    NextFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    Queue(Ended, {1, 1}, 7);
    // The first frame still lists finger 7 as Ended; the second drops it, and finger 3 moves up to
    // index 0.
    NextFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST_F(InputTouch, EventsOfFingersThatAreNotDownAreIgnored) {
    Queue(Moved, {1, 1});
    Queue(Ended, {1, 1});
    // Events without a press are dropped and do not wait in the queue, so a second frame shows
    // nothing either.
    EXPECT_EQ(NextFrames(2), Phases{});
}

TEST_F(InputTouch, ATouchBegunOverTheUiStaysOverTheUiForItsWholeLife) {
    input.SetUiHitTest([](glm::vec2 p) { return p.y > 1700; });  // a button bar at the bottom
    Queue(Began, {540, 1800}, 0);
    Queue(Began, {540, 900}, 1);
    NextFrames(1);
    EXPECT_TRUE(Input::GetTouch(0).overUi);
    EXPECT_FALSE(Input::GetTouch(1).overUi);
    // The fingers trade places: 0 leaves the bar for y 100 and 1 enters it at y 1900. Their marks
    // stay, because the hit test counts only where a touch began.
    Queue(Moved, {540, 100}, 0);
    Queue(Moved, {540, 1900}, 1);
    NextFrames(1);
    EXPECT_TRUE(Input::GetTouch(0).overUi);
    EXPECT_FALSE(Input::GetTouch(1).overUi);
}

TEST_F(InputTouch, AskingForATouchThatIsNotThereNamesTheIndex) {
    try {
        Input::GetTouch(0);
        // Reached only when the call returns normally, which would leave the missing index
        // unnoticed.
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("no touch 0"), std::string::npos);
    }
}

}  // namespace
