// Sequences: where Append, Join, Insert, intervals and callbacks fall on the timeline, tweens that
// start where the previous one ended, completion order, Complete and Kill of a whole sequence,
// and a sequence whose target is destroyed.
#include "TweenTestSupport.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

using namespace Engine;
using EngineTests::ExpectNear;

namespace {

// Adds callbacks that write the game time and tweens that merely take up time, so a test can
// compare where each item falls on the timeline with the journal.
class TweenSequence : public EngineTests::TweenFixture {
protected:
    // Records the game time at which it is called.
    auto At(std::string what) {
        // The text is copied into the callback because it runs after At has returned. Frames of
        // 0.125 seconds add up without rounding, so the times print as short as "0.5" or "2".
        return [this, what] { journal.push_back(fmt::format("{} {}", what, Time::Now())); };
    }
    Tween Wait(float duration) {
        // The setter throws the value away, so the tween has no effect but its length and its
        // callbacks.
        return Tweens::FloatTo([] { return 0.0f; }, [](float) {}, 1.0f, duration);
    }
};

TEST_F(TweenSequence, ItemsHappenAtTheirPlaceOnTheTimeline) {
    // Append and AppendInterval go at the end of the timeline, Join starts together with the last
    // appended tween, and Insert takes a time counted from the start of the sequence. A tween's
    // own delay counts towards its length, so the last one takes 0.5 seconds and the sequence ends
    // at 2.
    Tweens::CreateSequence()
        .Append(Wait(1.0f).OnComplete(At("a")))                         // 0 .. 1
        .Join(Wait(0.5f).OnComplete(At("joined")))                      // 0 .. 0.5
        .AppendInterval(0.5f)                                           // 1 .. 1.5
        .AppendCallback(At("callback"))                                 // 1.5
        .Append(Wait(0.25f).SetDelay(0.25f).OnComplete(At("delayed")))  // 1.5 .. 2
        .Insert(0.25f, Wait(0.5f).OnComplete(At("inserted")))           // 0.25 .. 0.75
        .OnComplete(At("sequence"));
    Seconds(3.0f);
    // The entries follow the time at which things happen, not the order in which they were added:
    // "inserted" was added last but comes second.
    EXPECT_EQ(journal, (std::vector<std::string>{"joined 0.5", "inserted 0.75", "a 1", "callback 1.5", "delayed 2",
                                                 "sequence 2"}));
}

TEST_F(TweenSequence, AppendedMovesStartWhereThePreviousOneEnded) {
    transform.SetPosition({0, 0, 0});
    Tweens::CreateSequence()
        .Append(Tweens::Move(transform, {4, 0, 0}, 0.5f))
        .Append(Tweens::Move(transform, {4, 0, 8}, 1.0f).SetEase(Ease::Linear));
    Seconds(0.5f);
    ExpectNear(transform.Position(), {4, 0, 0});
    Seconds(0.5f);
    // The second move reads its start when its turn comes, at x = 4. Had it been read at creation,
    // x would be 2 here, half way from 0 to 4.
    ExpectNear(transform.Position(), {4, 0, 4});
    Seconds(0.5f);
    ExpectNear(transform.Position(), {4, 0, 8});
}

TEST_F(TweenSequence, OneLongFrameStillRunsEveryItemInOrder) {
    transform.SetPosition({0, 0, 0});
    Tweens::CreateSequence()
        .Append(Tweens::Move(transform, {1, 0, 0}, 0.25f).OnComplete(Note("x")))
        .AppendCallback(Note("between"))
        .Append(Tweens::Move(transform, {1, 2, 0}, 0.25f).OnComplete(Note("y")))
        .OnComplete(Note("sequence"));
    // One step goes past the whole half second. The first move must be finished before the second
    // reads its start, and "between" must fire between them.
    world.Step(5.0f);
    ExpectNear(transform.Position(), {1, 2, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"x", "between", "y", "sequence"}));
}

TEST_F(TweenSequence, CompleteFiresWhatIsLeftInOrderAndTheSequenceLast) {
    const Sequence sequence = Tweens::CreateSequence()
                                  .Append(Wait(0.25f).OnComplete(Note("early")))
                                  .AppendCallback(Note("callback"))
                                  .Append(Tweens::Scale(transform, {2, 2, 2}, 5.0f).OnComplete(Note("scale")))
                                  .OnComplete(Note("sequence"));
    Seconds(0.5f);
    // The first tween and the callback were over at 0.25 seconds and are not fired again. What
    // remains is the scale, set to its end value, and the sequence itself.
    sequence.Complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "callback", "scale", "sequence"}));
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, KillStopsTheSequenceAndItsTweens) {
    // The handle is kept after the tween joins the sequence, to show that killing the sequence
    // ends the tween inside it too.
    const Tween inner = Wait(1.0f).OnComplete(Note("inner"));
    const Sequence sequence =
        Tweens::CreateSequence().Append(inner).AppendCallback(Note("callback")).OnComplete(Note("sequence"));
    Seconds(0.5f);
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
    Seconds(1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, AKilledInnerTweenIsSkippedAndTheRestPlays) {
    const Tween inner = Wait(0.5f).OnComplete(Note("inner"));
    Tweens::CreateSequence().Append(inner).AppendCallback(Note("callback"));
    // Killed before the sequence has started. The callback behind it still runs within the second,
    // but this test does not settle whether the killed tween's half second is waited out.
    inner.Kill();
    Seconds(1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"callback"});
}

TEST_F(TweenSequence, ACallbackMayKillItsOwnSequence) {
    Sequence sequence = Tweens::CreateSequence();
    // The callback needs the handle of the sequence it belongs to, so the variable is declared
    // first and captured by reference. It must outlive the frames below. "after" is due at the
    // same moment, yet the Kill stops it and the completion.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("after")).OnComplete(Note("sequence"));
    Seconds(0.5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, KillingASequenceLeavesEveryOtherTweenAlone) {
    const Sequence sequence = Tweens::CreateSequence().AppendCallback(Note("callback"));
    // Every free record is filled with a tween, short of making the store grow; the extra 1 counts
    // the sequence's own record. A Kill that released a record too many would then hit one of
    // these.
    std::vector<Tween> others;
    while (others.size() + 1 < world.GetTweens().RecordCount()) others.push_back(Wait(1.0f));
    sequence.Kill();
    for (const Tween& other : others) EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenSequence, ASequenceIsDroppedWhenATweenTargetIsDestroyed) {
    GameObject& doomed = world.CreateObject("doomed");
    const Sequence sequence = Tweens::CreateSequence()
                                  .Append(Tweens::Scale(doomed.GetTransform(), {2, 2, 2}, 1.0f))
                                  .AppendCallback(Note("callback"))
                                  .OnComplete(Note("sequence"));
    Frames(1);
    // The scale is already playing when its target goes. The whole sequence is dropped, not just
    // that tween, so neither the callback nor the completion fires.
    Destroy(doomed);
    Seconds(2.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, OnlyFreshTweensJoinAndOnlyUnstartedSequencesChange) {
    const Tween playing = Wait(1.0f);
    Frames(1);
    const Tween taken = Wait(1.0f);
    Tweens::CreateSequence().Append(taken);
    // Both tweens are refused: the first has already played a frame on its own, and the second
    // belongs to another sequence. This leaves the new sequence empty.
    const Sequence refuser = Tweens::CreateSequence().Append(playing).Append(taken);
    Frames(1);
    // The sequence has already run, so the callback is not added, and the journal stays empty.
    refuser.AppendCallback(Note("too late"));
    EXPECT_FALSE(refuser.IsActive());  // empty: it completed on its first frame
    EXPECT_TRUE(playing.IsActive());   // still playing on its own
    Seconds(1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, ASequencePausesWithTheGameClock) {
    Tweens::CreateSequence().AppendInterval(0.5f).AppendCallback(Note("callback"));
    Seconds(0.25f);
    Time::SetPaused(true);
    // Ten frames are 1.25 seconds, far more than the 0.25 left before the callback, so it would
    // fire here if the pause did not hold the sequence.
    Frames(10);
    EXPECT_TRUE(journal.empty());
    Time::SetPaused(false);
    Seconds(0.25f);
    EXPECT_EQ(journal, std::vector<std::string>{"callback"});
}

}  // namespace
