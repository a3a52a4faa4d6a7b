// Animator: triggers start clips, one-shots hand over to their next clip, events fire once at
// their time on the game clock, parts return to rest when a clip stops moving them, and parts are
// posed when read (or every frame when the World asks).
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/PoseTrack.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnimationClip;
using Engine::AnimationKey;

// Steps a World by hand to check Engine::Animator, and samples Engine::PoseTrack on its own. The
// fixture builds a model with one child part, a one-shot clip WAVE that leads to the looping REST,
// and listeners that note when events fire. SetTrigger chooses the clip, and World steps advance
// its time and fire its events. Transforms change only when the pose is sampled or the World asks
// for poses every frame, so most tests read parts through Posed(). Expected numbers follow from
// the frame length: four frames are half a second, eight a whole one.
constexpr float kFrame = 0.125f;  // exact in binary, so clip times land on event times

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // A rest position away from zero shows that track positions are offsets added to rest:
        // halfway through WAVE the arm's y is 2 + 0.5 = 2.5.
        arm.GetTransform().SetLocalPosition({1, 2, 3});
        // The values are name, duration, whether it loops, the clip that follows, tracks and
        // events. Strike at 0.5 s falls exactly at the end of the fourth frame.
        AnimationClip wave{"WAVE", 1.0f, false, "REST", {}, {{0.5f, "Strike"}}};
        wave.tracks.push_back({"Arm", {AnimationKey{0.0f, {0, 0, 0}}, AnimationKey{1.0f, {0, 1, 0}}}});
        animator.AddClip(wave);
        animator.AddClip({"REST", 2.0f, true, "", {}, {{0.0f, "Loop"}}});
        animator.AddEventListener("Strike", listener, [this] { strikes.push_back(Engine::Time::Now()); });
        animator.AddEventListener("Loop", listener, [this] { ++loops; });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // A part as a renderer reads it: posed first.
    const Engine::Transform& Posed(Engine::GameObject& part) {
        animator.SamplePose();
        return part.GetTransform();
    }

    // Members are initialised in this order, and the ones below are made from the world and the
    // model, so the world must stay first. The objects belong to the world; the fixture only
    // refers to them.
    Engine::World world;
    Engine::GameObject& model = world.CreateObject("Model");
    Engine::GameObject& arm = world.CreateObject("Arm", &model);
    Engine::GameObject& listener = world.CreateObject("Listener");
    Engine::Animator& animator = model.AddComponent<Engine::Animator>();
    std::vector<float> strikes;
    int loops = 0;
};

TEST_F(AnimatorTest, TriggerStartsClipAndMovesPartFromRest) {
    animator.SetTrigger("WAVE");
    EXPECT_EQ(animator.LastTrigger(), "WAVE");
    EXPECT_EQ(animator.CurrentClip(), "WAVE");
    Frames(4);
    EXPECT_NEAR(animator.ClipTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.5f, 1e-4f);
}

TEST_F(AnimatorTest, PartsArePosedWhenReadOrEveryFrameWhenTheWorldAsks) {
    animator.SetTrigger("WAVE");
    Frames(4);
    // The clip is at 0.5 s by now, but the transform still shows the rest height.
    EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.0f, 1e-4f) << "nothing read the pose yet";
    ASSERT_EQ(strikes.size(), 1u) << "events fire all the same";
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.5f, 1e-4f);
    world.SetPosesEveryFrame(true);
    Frames(2);
    // Six frames are 0.75 s, so y is 2.75, read here without sampling first.
    EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.75f, 1e-4f);
}

TEST_F(AnimatorTest, EventFiresOnceAtItsTime) {
    animator.SetTrigger("WAVE");
    // Three frames reach 0.375 s. The fourth lands exactly on 0.5 s, which counts as reached, and
    // the next three must not fire the event again.
    Frames(3);
    EXPECT_TRUE(strikes.empty());
    Frames(1);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_NEAR(strikes[0], 0.5f, 1e-4f);
    Frames(3);
    EXPECT_EQ(strikes.size(), 1u);
}

TEST_F(AnimatorTest, OneShotHandsOverToNextClipAndPartsReturnToRest) {
    animator.SetTrigger("WAVE");
    // Nine frames are 1.125 s, one past the end of WAVE. The hand-over changes the clip but is not
    // a trigger, so LastTrigger keeps WAVE; REST has no tracks, so the arm goes back to y = 2.
    Frames(9);
    EXPECT_EQ(animator.CurrentClip(), "REST");
    EXPECT_EQ(animator.LastTrigger(), "WAVE");
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryCycle) {
    animator.SetTrigger("REST");
    // An event at time 0 fires on the first frame after the trigger. The clip then runs from 0.125
    // s to 4.125 s and passes new starts at 2 s and 4 s, which makes three.
    Frames(1);
    EXPECT_EQ(loops, 1);
    Frames(32);  // two more cycles of 2 s
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(animator.CurrentClip(), "REST");
}

TEST_F(AnimatorTest, RetriggerRestartsTheClip) {
    animator.SetTrigger("WAVE");
    Frames(3);
    // Without the restart the next three frames would bring the clip to 0.75 s, past Strike; with
    // it they end at 0.375 s.
    animator.SetTrigger("WAVE");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.0f);
    Frames(3);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(AnimatorTest, PauseFreezesTheClip) {
    animator.SetTrigger("WAVE");
    Frames(2);
    Engine::Time::SetPaused(true);
    // Unpaused, these ten frames would carry the clip past both Strike and its end.
    Frames(10);
    EXPECT_NEAR(animator.ClipTime(), 0.25f, 1e-4f);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(AnimatorTest, UnknownTriggerIsRecordedAndKeepsTheClip) {
    animator.SetTrigger("WAVE");
    animator.SetTrigger("UI_DRAG");
    EXPECT_EQ(animator.LastTrigger(), "UI_DRAG");
    EXPECT_EQ(animator.CurrentClip(), "WAVE");
}

TEST_F(AnimatorTest, ListenerOfADestroyedOwnerIsNotCalled) {
    Engine::Destroy(listener);
    Frames(1);
    animator.SetTrigger("WAVE");
    // Five frames reach 0.625 s, beyond Strike, so silence means the listener was dropped and not
    // that the event was still to come.
    Frames(5);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(AnimatorTest, EventCallbackMayStartAnotherClip) {
    // The clip changes while the animator is still handling an event of the old one. After the
    // callback it must go on with REST at time 0 and not finish the step on WAVE.
    animator.AddEventListener("Strike", listener, [this] { animator.SetTrigger("REST"); });
    animator.SetTrigger("WAVE");
    Frames(4);
    EXPECT_EQ(animator.CurrentClip(), "REST");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.0f);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventCallbackMayAddAClipWhileItsClipPlays) {
    // The set of clips grows while one of them is playing, so whatever the animator holds on to
    // the playing clip must outlast the addition.
    animator.AddEventListener("Strike", listener, [this] { animator.AddClip({"NEW", 1.0f, true, "", {}, {}}); });
    animator.SetTrigger("WAVE");
    Frames(6);
    EXPECT_TRUE(animator.HasClip("NEW"));
    EXPECT_EQ(animator.CurrentClip(), "WAVE");
    EXPECT_NEAR(animator.ClipTime(), 0.75f, 1e-4f);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.75f, 1e-4f);
}

TEST_F(AnimatorTest, ClipWithoutDurationIsRefused) {
    EXPECT_THROW(animator.AddClip({"BAD", 0.0f, true, "", {}, {}}), std::invalid_argument);
    EXPECT_FALSE(animator.HasClip("BAD"));
}

TEST_F(AnimatorTest, TrackOfAMissingPartIsSkippedUntilThePartExists) {
    Engine::AnimationClip reach{"REACH", 1.0f, true, "", {}, {}};
    // The track without a part comes first on purpose of the check: it must not stop the Arm track
    // after it. A track with a single key holds that value at any time.
    reach.tracks.push_back({"Hand", {AnimationKey{0.0f, {1, 0, 0}}}});
    reach.tracks.push_back({"Arm", {AnimationKey{0.0f, {0, 1, 0}}}});
    animator.AddClip(reach);
    animator.SetTrigger("REACH");
    Frames(1);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 3.0f, 1e-4f);
    // The new part hangs below the arm and not directly below the model, and is still found by
    // name on a later frame.
    auto& hand = world.CreateObject("Hand", &arm);
    Frames(1);
    EXPECT_NEAR(Posed(hand).LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, SwitchingClipsRestsThePartsTheNewClipLeavesAlone) {
    Engine::GameObject& head = world.CreateObject("Head", &model);
    head.GetTransform().SetLocalPosition({0, 5, 0});
    Engine::AnimationClip nod{"NOD", 1.0f, true, "", {}, {}};
    nod.tracks.push_back({"Head", {AnimationKey{0.0f, {0, 1, 0}}}});
    animator.AddClip(nod);
    animator.SetTrigger("WAVE");
    Frames(4);
    animator.SetTrigger("NOD");
    // No frame has passed since the trigger: sampling at time 0 already rests the arm and raises
    // the head from 5 to 6.
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Posed(head).LocalPosition().y, 6.0f, 1e-4f);
    animator.SetTrigger("WAVE");  // the rest poses are the ones found first, not the posed ones
    Frames(4);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.5f, 1e-4f);
    // Had the posed height of 6 been taken as a new rest, the head would stay there.
    EXPECT_NEAR(Posed(head).LocalPosition().y, 5.0f, 1e-4f);
}

TEST_F(AnimatorTest, ReplacingThePlayingClipMovesThePartsItNames) {
    animator.SetTrigger("WAVE");
    Frames(2);
    Engine::AnimationClip wave{"WAVE", 1.0f, false, "REST", {}, {}};
    wave.tracks.push_back({"", {AnimationKey{0.0f, {0, 0, 7}}}});
    // Adding a clip under the name of the playing one swaps its content but keeps its time: 0.25 s
    // plus one frame gives 0.375 s. The arm, which the replacement no longer moves, returns to
    // rest.
    animator.AddClip(wave);
    Frames(1);
    EXPECT_NEAR(animator.ClipTime(), 0.375f, 1e-4f);
    EXPECT_NEAR(Posed(model).LocalPosition().z, 7.0f, 1e-4f);
    EXPECT_NEAR(Posed(arm).LocalPosition().y, 2.0f, 1e-4f);
}

// A looping clip with an event in the middle, stepped in frames of various lengths, some of them
// longer than the clip: the event fires once for every cycle it is passed in.
TEST(AnimatorLoopTest, MidClipEventFiresOncePerCyclePassed) {
    struct Case {
        float frame;
        int frames;
        int fired;
    };
    // One frame of 2.5 s passes 0.5, 1.5 and 2.5, so it fires three times. With 0.75 s frames the
    // second ends exactly on 1.5: the event fires there, and the third frame, starting from that
    // point, must not fire it again.
    for (const Case& c : {Case{0.125f, 8, 1}, Case{0.125f, 16, 2}, Case{0.25f, 2, 1}, Case{2.5f, 1, 3},
                          Case{4.0f, 2, 8}, Case{0.75f, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.frame << " s x " << c.frames);
        Engine::World world;
        Engine::GameObject& model = world.CreateObject("Model");
        auto& animator = model.AddComponent<Engine::Animator>();
        animator.AddClip({"SPIN", 1.0f, true, "", {}, {{0.5f, "Half"}}});
        int fired = 0;
        animator.AddEventListener("Half", model, [&fired] { ++fired; });
        animator.SetTrigger("SPIN");
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(AnimatorTest, ListenerAddedByACallbackHearsOnlyLaterEvents) {
    int late = 0;
    // The first Strike adds a listener while the listeners are being called, so it must not join
    // that round. The second Strike reaches it once and adds another, which again hears nothing
    // yet.
    animator.AddEventListener("Strike", listener,
                              [&] { animator.AddEventListener("Strike", listener, [&late] { ++late; }); });
    animator.SetTrigger("WAVE");
    Frames(4);
    EXPECT_EQ(late, 0);
    animator.SetTrigger("WAVE");
    Frames(4);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(strikes.size(), 2u);
}

// Poses between two keys are exactly those of slerp between the key rotations: a short arc blended
// linearly, the long way round turned into the short one, a general arc and a still one.
TEST(PoseTrackTest, RotationBetweenKeysIsTheSlerpOfTheKeys) {
    struct Case {
        glm::vec3 from, to;
    };
    // Half of 0.001 degrees has a cosine that rounds to 1, where slerp blends linearly. A turn of
    // 350 degrees gives quaternions with a negative dot product, so one is negated and the turn
    // becomes 10 degrees the other way.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0.001f, 0}}, Case{{0, 0, 0}, {0, 350, 0}}, Case{{-150, 0, 0}, {0, 0, 75}},
                          Case{{-80, 20, 0}, {-80, 20, 0}}}) {
        Engine::PoseTrack track({"Arm", {AnimationKey{0.0f, {}, c.from}, AnimationKey{1.0f, {0, 2, 0}, c.to}}});
        // Keys hold Euler angles in degrees, so the reference converts them the same way before
        // building its quaternions.
        glm::quat from(glm::radians(c.from)), to(glm::radians(c.to));
        for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << c.to.y << " at " << t);
            Engine::PartPose pose = track.Sample(t);
            glm::quat expected = glm::slerp(from, to, t);
            // Rotation is compared bit for bit, so a faster form of the blend must keep the same
            // arithmetic; position below allows a small rounding difference.
            EXPECT_EQ(pose.rotation.w, expected.w);
            EXPECT_EQ(pose.rotation.x, expected.x);
            EXPECT_EQ(pose.rotation.y, expected.y);
            EXPECT_EQ(pose.rotation.z, expected.z);
            EXPECT_FLOAT_EQ(pose.position.y, 2.0f * t);
        }
    }
}

}  // namespace
