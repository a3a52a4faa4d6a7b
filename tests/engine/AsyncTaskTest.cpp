// Task coroutines on the World's scheduler: when waits resume, in which order, what happens to a
// task whose owner is gone, cancellation, exceptions and tasks started from tasks.
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

// Counts the live instances, so a test sees whether a destroyed coroutine frame ran its locals'
// destructors.
struct FrameSentinel {
    // The count is shared by the whole process. Tests compare it with exact numbers, so each must
    // leave it at 0.
    static inline int alive = 0;
    // Use it as a plain local only: the implicit copy constructor would not count up, yet the
    // copy's destructor would count down.
    FrameSentinel() { ++alive; }
    ~FrameSentinel() { --alive; }
};

// The note is taken by value, so the frame owns it after the caller's string is gone. The journal
// is a reference and must outlive the wait.
Task WaitThenNote(float seconds, Journal& journal, std::string note) {
    co_await Delay(seconds);
    journal.push_back(std::move(note));
}

// The reference is written only after the wait, so the caller's start value tells that the task
// has not resumed.
Task CountFramesUntilDone(float seconds, int& resumedAtFrame) {
    co_await Delay(seconds);
    resumedAtFrame = Time::FrameCount();
}

TEST(AsyncTask, StartRunsSynchronouslyUpToTheFirstWait) {
    World world;
    Lifetime owner;
    Journal journal;
    // The journal comes in as a parameter because a coroutine frame stores its parameters but not
    // a lambda's captures, which stay in the lambda object.
    auto task = [](Journal& j) -> Task {
        j.push_back("before");
        co_await NextFrame();
        j.push_back("after");
    };
    TaskHandle handle = Async::Start(task(journal), owner);
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"before", "after"}));
    // The task ended inside the step that resumed it, so the handle and the scheduler's count show
    // it at once.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

struct WaitCase {
    const char* name;
    float seconds;
    float frameTime;
    int expectedFrame;  // started before frame 1
};

class AsyncWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(AsyncWaits, ResumeAtTheFirstFrameWhoseClockReachedTheWakeTime) {
    const WaitCase& c = GetParam();
    World world;
    Lifetime owner;
    int resumedAt = -1;
    Async::Start(CountFramesUntilDone(c.seconds, resumedAt), owner);
    // Goes up to two frames past the expected one. A late task then reports its actual frame,
    // while one that does not resume in that time leaves -1.
    for (int i = 0; i < c.expectedFrame + 2 && resumedAt < 0; ++i) world.Step(c.frameTime);
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

// The frame is the wait divided by the frame time, rounded up, and at least 1: 0.2 s at 60 frames
// a second gives 12. With 0.02 s frames, a wait of 0.021 s is not over at 0.02 but is at 0.04, so
// frame 2. One 5 s frame covers a 3 s wait.
INSTANTIATE_TEST_SUITE_P(Delays, AsyncWaits,
                         testing::Values(WaitCase{"OneMillisecondNextFrame", 0.001f, kFrame, 1},
                                         WaitCase{"ZeroIsNextFrame", 0.0f, kFrame, 1},
                                         WaitCase{"NegativeIsNextFrame", -1.0f, kFrame, 1},
                                         WaitCase{"TwelveFramesOfTwoTenths", 0.2f, kFrame, 12},
                                         WaitCase{"HalfSecond", 0.5f, kFrame, 30},
                                         WaitCase{"BetweenFramesRoundsUp", 0.021f, 0.02f, 2},
                                         WaitCase{"LongFrameCoversTheWait", 3.0f, 5.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AsyncTask, AWaitStartedDuringAFrameNeverResumesInThatFrame) {
    World world;
    Lifetime owner;
    Journal journal;
    // A task resumed in frame 1 that waits 0 s again must wait for frame 2.
    auto task = [](Journal& j) -> Task {
        co_await NextFrame();
        j.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await Delay(0.0f);
        j.push_back("frame " + std::to_string(Time::FrameCount()));
    };
    Async::Start(task(journal), owner);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"frame 1"}));
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"frame 1", "frame 2"}));
}

TEST(AsyncTask, DueTasksResumeByWakeTimeThenStartOrder) {
    World world;
    Lifetime owner;
    Journal journal;
    // The longest wait is started first, so start order alone would give a different journal.
    // "early A" and "early B" share a wake time, and there start order decides.
    Async::Start(WaitThenNote(0.05f, journal, "late"), owner);
    Async::Start(WaitThenNote(0.01f, journal, "early A"), owner);
    Async::Start(WaitThenNote(0.03f, journal, "middle"), owner);
    Async::Start(WaitThenNote(0.01f, journal, "early B"), owner);
    world.Step(0.1f);  // all four are due in the same frame
    EXPECT_EQ(journal, (Journal{"early A", "early B", "middle", "late"}));
}

Task GuardedWait(Journal& journal) {
    FrameSentinel sentinel;
    co_await Delay(1.0f);
    journal.push_back("resumed");
}

// Awaits GuardedWait, so two frames with a sentinel each are alive while the inner one waits. A
// chain that is only partly freed leaves the count at 1.
Task OuterOfChain(Journal& journal) {
    FrameSentinel sentinel;
    co_await GuardedWait(journal);
    journal.push_back("outer resumed");
}

TEST(AsyncTask, ATaskWhoseOwnerIsDestroyedNeverResumesAndItsWholeChainIsFreed) {
    // Declared before the World so that it is destroyed after it, as suspended tasks hold a
    // reference to it.
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("owner");
    TaskHandle handle = Async::Start(OuterOfChain(journal), object);
    // Start has already run through both bodies to the inner wait, so both sentinels exist.
    EXPECT_EQ(FrameSentinel::alive, 2);

    Destroy(object);
    world.Step(kFrame);  // the destroy happens at the end of this frame
    // Well past the 1 s wait, so a task that was still scheduled would have written to the
    // journal.
    world.RunFor(2.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(FrameSentinel::alive, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST(AsyncTask, AnOwnerLifetimeEndedByItsOwnerStopsTheTask) {
    Journal journal;
    World world;
    Lifetime driver;
    Async::Start(GuardedWait(journal), driver);
    // `driver` itself stays in scope: ending the lifetime is enough, without destroying the
    // object.
    driver.End();
    world.RunFor(2.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(FrameSentinel::alive, 0);
}

TEST(AsyncTask, AnOwnerGoneBeforeTheStartMeansTheTaskNeverRuns) {
    Journal journal;
    World world;
    Lifetime driver;
    // Ended before the start, so not even the part ahead of the first wait may run, which Start
    // otherwise executes at once.
    driver.End();
    auto task = [](Journal& j) -> Task {
        j.push_back("ran");
        co_return;
    };
    TaskHandle handle = Async::Start(task(journal), driver);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.IsRunning());
}

TEST(AsyncTask, TasksLeftRunningAreFreedWithTheWorld) {
    Journal journal;
    {
        World world;
        Lifetime owner;
        Async::Start(OuterOfChain(journal), owner);
        // One frame into a 1 s wait, so both coroutines are still suspended when the block ends.
        world.Step(kFrame);
    }
    EXPECT_EQ(FrameSentinel::alive, 0);
}

TEST(AsyncTask, StoppingAHandleStopsTheTaskAndFreesItsFrame) {
    World world;
    Lifetime owner;
    Journal journal;
    TaskHandle handle = Async::Start(OuterOfChain(journal), owner);
    handle.Stop();
    // Checked before any further step: Stop on a suspended task frees the whole chain at once.
    EXPECT_EQ(FrameSentinel::alive, 0);
    world.RunFor(2.0f);
    EXPECT_TRUE(journal.empty());
}

TEST(AsyncTask, AWaitIsNotCutShortByCancellation) {
    World world;
    Lifetime owner;
    CancellationTokenSource source;
    Journal journal;
    // The token is passed by value, so the frame has its own and can still read the cancelled
    // state after the source is disposed.
    auto task = [](CancellationToken token, Journal& j) -> Task {
        co_await Delay(1.0f);
        j.push_back(token.IsCancellationRequested() ? "cancelled at " + std::to_string(Time::FrameCount())
                                                    : "not cancelled");
    };
    Async::Start(task(source.Token(), journal), owner);
    world.Step(kFrame);
    source.Cancel();
    source.Dispose();
    // Frame 31 is reached here, well short of the wake time at 1 s. The next run goes on to frame
    // 67, and the task reports frame 60, when its full wait was over.
    world.RunFor(0.5f);
    EXPECT_TRUE(journal.empty()) << "the wait ended early";
    world.RunFor(0.6f);
    EXPECT_EQ(journal, (Journal{"cancelled at 60"}));
}

TEST(AsyncTask, AwaitingATaskRunsItInlineAndResumesTheAwaiterWhenItFinishes) {
    World world;
    Lifetime owner;
    Journal journal;
    auto inner = [](Journal& j) -> Task {
        j.push_back("inner start");
        co_await NextFrame();
        j.push_back("inner end");
    };
    // `inner` is captured by reference, and the capture lives in the `outer` lambda object. Both
    // must outlive the task, so they are locals of the test and not temporaries.
    auto outer = [&inner](Journal& j) -> Task {
        j.push_back("outer start");
        co_await inner(j);
        j.push_back("outer end");
    };
    Async::Start(outer(journal), owner);
    EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
    world.Step(kFrame);
    // The awaiter continues in the same step in which the inner task ends, with no extra frame
    // between them.
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(AsyncTask, ExceptionsPropagateThroughAwaitersAndOutOfStep) {
    World world;
    Lifetime owner;
    auto thrower = []() -> Task {
        // 0.01 s is less than one frame, so the throw happens in the first step. It passes through
        // the awaiter, whose sentinel shows that its frame is freed, and out of Step.
        co_await Delay(0.01f);
        throw std::runtime_error("broken wave");
    };
    auto awaiter = [&thrower]() -> Task {
        FrameSentinel sentinel;
        co_await thrower();
    };
    Async::Start(awaiter(), owner);
    EXPECT_THROW(world.Step(kFrame), std::runtime_error);
    EXPECT_EQ(FrameSentinel::alive, 0);
    world.Step(kFrame);  // the World carries on
}

TEST(AsyncTask, AnExceptionBeforeTheFirstWaitPropagatesOutOfStart) {
    World world;
    Lifetime owner;
    auto thrower = []() -> Task {
        throw std::invalid_argument("bad start");
        // Unreachable, but it makes this lambda a coroutine. Without it the lambda would be a
        // plain function that throws when called, before Start is entered.
        co_return;
    };
    EXPECT_THROW(Async::Start(thrower(), owner), std::invalid_argument);
}

TEST(AsyncTask, ATaskMayStartTasksAndStopItselfOrOthers) {
    World world;
    Lifetime owner;
    Journal journal;
    TaskHandle victim = Async::Start(WaitThenNote(0.5f, journal, "victim"), owner);
    // Declared ahead of the lambda and filled only when Start returns. The task reads it after its
    // first wait, by which time it has been assigned.
    TaskHandle self;
    auto starter = [&]() -> Task {
        Async::Start(WaitThenNote(0.0f, journal, "child"), owner);
        journal.push_back("started child");
        co_await NextFrame();
        // The victim would wake at 0.5 s, within the second that is run, so its missing entry
        // shows that the stop worked.
        victim.Stop();
        self.Stop();  // takes effect when this task next suspends
        journal.push_back("stopped");
        co_await NextFrame();
        journal.push_back("never");
    };
    self = Async::Start(starter(), owner);
    world.RunFor(1.0f);
    // Both wake at time 0 in frame 1; the starter was started first.
    EXPECT_EQ(journal, (Journal{"started child", "stopped", "child"}));
    EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST(AsyncTask, PauseFreezesGameClockWaitsButNotUnscaledOnes) {
    World world;
    Lifetime owner;
    Journal journal;
    Async::Start(WaitThenNote(0.5f, journal, "game"), owner);
    auto unscaled = [](Journal& j) -> Task {
        co_await DelayUnscaled(0.5f);
        j.push_back("unscaled");
    };
    Async::Start(unscaled(journal), owner);
    Time::SetPaused(true);
    // Steps go on during the pause, so the unscaled wait of 0.5 s ends while the game clock stands
    // still.
    world.RunFor(1.0f);
    EXPECT_EQ(journal, (Journal{"unscaled"}));
    Time::SetPaused(false);
    // None of the game wait passed during the pause, so it needs its full 0.5 s from here.
    world.RunFor(0.6f);
    EXPECT_EQ(journal, (Journal{"unscaled", "game"}));
}

}  // namespace
