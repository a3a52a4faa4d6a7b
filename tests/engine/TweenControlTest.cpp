// Controlling tweens: completion callbacks, Complete and Kill on one tween or all of them,
// callbacks that start or stop other tweens, targets destroyed under a tween, and handles that
// outlive the tween they named while its record is recycled.
#include "TweenTestSupport.h"

#include "engine/core/Logger.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using EngineTests::ExpectNear;

namespace {

// Adds a shorthand for moves along x. The tests rely on the base fixture's frame of 0.125 seconds:
// Frames(4) is half a second. Note makes a callback that writes its text to the journal, so the
// journal shows which callbacks fired and in what order.
class TweenControl : public EngineTests::TweenFixture {
protected:
    Tween MoveX(float x, float duration) { return Tweens::Move(transform, {x, 0, 0}, duration); }
};

TEST_F(TweenControl, CompletionFiresOnceWhenTheTweenEnds) {
    const Tween tween = MoveX(1, 0.5f).OnComplete(Note("done"));
    // Three frames reach 0.375 of 0.5 seconds, so the tween is still active. The fourth frame
    // lands exactly on the end and fires the callback.
    Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    EXPECT_FALSE(tween.IsActive());
    // Four more frames show that the finished tween is not completed a second time.
    Frames(4);
    EXPECT_EQ(journal.size(), 1u);
}

// Both tweens last 0.25 seconds and end in the same step, so nothing but the order in which they
// were started can decide which callback comes first.
TEST_F(TweenControl, TweensEndingInOneFrameCompleteInStartOrder) {
    Tweens::FloatTo([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnComplete(Note("first"));
    Tweens::FloatTo([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnComplete(Note("second"));
    Seconds(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenControl, CompleteJumpsToTheEndAndFiresCompletionOnce) {
    const Tween tween = MoveX(7, 10.0f).SetDelay(3.0f).OnComplete(Note("done"));
    // Complete works at once, without a step. It skips both the 3 second delay and the 10 second
    // duration, sets the end value and fires the callback.
    tween.Complete();
    ExpectNear(transform.Position(), {7, 0, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    EXPECT_FALSE(tween.IsActive());
    // The handle is no longer active, so a second Complete does nothing and the journal keeps its
    // single entry.
    tween.Complete();
    Frames(2);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenControl, KillStopsWhereTheTweenIsWithoutCompletion) {
    const Tween tween = MoveX(8, 1.0f).SetEase(Ease::Linear).OnComplete(Note("done"));
    Seconds(0.5f);
    tween.Kill();
    Seconds(1.0f);
    // Half of a linear move from 0 to 8 is 4, and the position stays there for the second that
    // follows the Kill.
    ExpectNear(transform.Position(), {4, 0, 0});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControl, KillWithCompleteActsAsComplete) {
    MoveX(3, 1.0f).OnComplete(Note("done")).Kill(true);
    ExpectNear(transform.Position(), {3, 0, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

// Runs once quietly and once completing. Either way nothing is playing as soon as KillAll returns.
// The quiet pass leaves x at 0 with no entries, while the completing pass puts x at 5 and fires
// both callbacks, the sequence's included.
TEST_F(TweenControl, KillAllStopsEverythingQuietlyOrCompletesFirst) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "quiet");
        journal.clear();
        transform.SetPosition({0, 0, 0});
        MoveX(5, 1.0f).OnComplete(Note("move"));
        Tweens::CreateSequence().AppendInterval(1.0f).OnComplete(Note("sequence"));
        Tweens::KillAll(complete);
        EXPECT_EQ(Tweens::PlayingCount(), 0u);
        Seconds(1.0f);
        EXPECT_EQ(journal.size(), complete ? 2u : 0u);
        ExpectNear(transform.Position(), {complete ? 5.0f : 0.0f, 0, 0});
    }
}

TEST_F(TweenControl, CompleteAllLeavesTweensStartedByCallbacksPlaying) {
    MoveX(5, 1.0f).OnComplete([this] { MoveX(9, 1.0f).OnComplete(Note("follow-up")); });
    // CompleteAll ends the tweens that were there when it was called. The move started by the
    // callback is left at its beginning, or a callback that starts a new tween each time would
    // keep the call going for ever.
    Tweens::CompleteAll();
    ExpectNear(transform.Position(), {5, 0, 0});
    EXPECT_EQ(Tweens::PlayingCount(), 1u);
    Seconds(1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"follow-up"});
}

TEST_F(TweenControl, CallbacksMayKillCompleteOrStartOtherTweensMidStep) {
    float a = 0, b = 0, c = 0;
    const Tween second =
        Tweens::FloatTo([&] { return b; }, [&](float v) { b = v; }, 1, 1.0f).OnComplete(Note("second"));
    const Tween third = Tweens::FloatTo([&] { return c; }, [&](float v) { c = v; }, 1, 1.0f).OnComplete(Note("third"));
    // Started last but the first to end, so its callback changes tweens started before it while
    // the step is still running.
    Tweens::FloatTo([&] { return a; }, [&](float v) { a = v; }, 1, 0.25f).OnComplete([&] {
        journal.push_back("first");
        second.Kill();
        // Completes inside the callback: c becomes 1 and "third" is written before the next line
        // runs.
        third.Complete();
        Tweens::FloatTo([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnComplete(Note("fourth"));
    });
    Seconds(0.25f);
    // The fourth tween was started during this step and is not finished by it, although it also
    // lasts 0.25 seconds. It ends within the next second.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(c, 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "fourth"}));
    // b was stopped by the Kill after about a quarter of its way and never reaches its end value.
    EXPECT_LT(b, 1.0f);
}

TEST_F(TweenControl, KillAllFromACallbackDuringTheStepIsSafe) {
    // Both moves are due in the same step. The first one's callback removes the second before its
    // turn, so a tween that is due must be checked again before it completes.
    MoveX(1, 0.25f).OnComplete([] { Tweens::KillAll(); });
    MoveX(2, 0.25f).OnComplete(Note("killed before it ends"));
    Seconds(0.25f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::PlayingCount(), 0u);
}

TEST_F(TweenControl, KillAllAndNewTweensFromACallbackOfCompleteAllAreSafe) {
    MoveX(1, 1.0f).OnComplete([this] {
        journal.push_back("first");
        // Runs while CompleteAll is still going through the tweens. It removes the three that wait
        // for their turn, then two new ones are started, and the outer call must complete neither
        // group.
        Tweens::KillAll();
        MoveX(3, 1.0f).OnComplete(Note("new one"));
        MoveX(4, 1.0f).OnComplete(Note("another new one"));
    });
    for (int i = 0; i < 3; ++i) MoveX(2, 1.0f).OnComplete(Note("killed before completion"));
    Tweens::CompleteAll();
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    EXPECT_EQ(Tweens::PlayingCount(), 2u);
}

TEST_F(TweenControl, ATweenOfADestroyedObjectIsDroppedWithoutItsCallback) {
    GameObject& doomed = world.CreateObject("doomed");
    const Tween tween = Tweens::Scale(doomed.GetTransform(), {3, 3, 3}, 1.0f).OnComplete(Note("done"));
    Frames(1);
    Destroy(doomed);
    Frames(1);  // the object goes at the end of this frame
    Seconds(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControl, ALinkedGetterSetterTweenIsDroppedWithItsLink) {
    GameObject& owner = world.CreateObject("owner");
    // The getter and the setter each hold a share of the value, so it stays alive for as long as
    // either of them is kept.
    auto value = std::make_shared<float>(0.0f);
    const Tween tween = Tweens::FloatTo([value] { return *value; }, [value](float v) { *value = v; }, 1, 1.0f)
                            .SetLink(owner)
                            .OnComplete(Note("done"));
    // A getter and setter tween has no target object of its own. The link is what ties its life to
    // the owner.
    Destroy(owner);
    Seconds(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControl, SafeModeOffStillDropsButSaysSo) {
    world.GetLogger().StartCapture();
    // The second argument is the safe mode switched off here. The tween is still dropped, but a
    // line about the destroyed target is logged.
    Tweens::Init(true, false, false, 10, 2);
    GameObject& doomed = world.CreateObject("doomed");
    Tweens::Move(doomed.GetTransform(), {1, 1, 1}, 1.0f);
    Destroy(doomed);
    Seconds(0.5f);
    EXPECT_TRUE(world.GetLogger().HasLineContaining("target was destroyed"));
}

TEST_F(TweenControl, AnOldHandleNeverReachesTheTweenThatReusedItsRecord) {
    // Room for a single tween makes the next one take the same record, which the slot comparison
    // below confirms.
    Tweens::Init(true, true, false, 1, 1);
    const Tween old = MoveX(1, 0.125f);
    Frames(2);  // finished and recycled
    const Tween reuse = MoveX(9, 1.0f).OnComplete(Note("reuse done"));
    EXPECT_EQ(old.Id().slot, reuse.Id().slot);
    // Both handles name the same slot, so the slot alone cannot tell them apart. The old handle
    // must be recognised as stale, leaving the new tween to run its full second.
    old.Kill();
    old.Complete();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(reuse.IsActive());
    Seconds(1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"reuse done"});
}

TEST_F(TweenControl, RecordsAreReusedSoTheReservedCapacityHolds) {
    const size_t reserved = world.GetTweens().RecordCount();
    for (int round = 0; round < 100; ++round) {  // far more tweens in all than are reserved
        for (int i = 0; i < 4; ++i) MoveX(static_cast<float>(i), 0.125f);
        // A round starts four moves, one more move and a sequence holding it. All last one frame,
        // so their records are free again before the next round. Without reuse, 100 rounds would
        // need 600 records.
        Tweens::CreateSequence().Append(MoveX(1, 0.125f));
        Frames(1);
    }
    EXPECT_EQ(world.GetTweens().RecordCount(), reserved);
    EXPECT_EQ(Tweens::PlayingCount(), 0u);
}

TEST_F(TweenControl, GoingBeyondTheCapacityGrowsItAndVerboseModeSaysSo) {
    world.GetLogger().StartCapture();
    Tweens::Init(true, true, true, 2, 1);
    const size_t reserved = world.GetTweens().RecordCount();
    std::vector<Tween> tweens;
    // The bound is inclusive, so one tween more than the reserved number is started. Growing must
    // keep the earlier handles working, which the next line checks.
    for (size_t i = 0; i <= reserved; ++i) tweens.push_back(MoveX(static_cast<float>(i), 1.0f));
    for (const Tween& t : tweens) EXPECT_TRUE(t.IsActive());
    EXPECT_GT(world.GetTweens().RecordCount(), reserved);
    EXPECT_TRUE(world.GetLogger().HasLineContaining("Tween capacity reached"));
}

TEST_F(TweenControl, HandlesOutliveTheirWorld) {
    Tween orphan;
    {
        World inner;
        GameObject& o = inner.CreateObject("o");
        // The handle is kept past the end of the world that holds its target. Afterwards IsActive
        // must answer false, and Kill and Complete must do nothing.
        orphan = Tweens::Move(o.GetTransform(), {1, 1, 1}, 1.0f);
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill();
    orphan.Complete();
}

}  // namespace
