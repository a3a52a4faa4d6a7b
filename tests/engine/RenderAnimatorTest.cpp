// Animator: triggers start clips, one-shots hand over to their next clip, events fire once at
// their time on the game clock, and parts return to rest when a clip stops moving them.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/WarriorClips.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnimationClip;
using Engine::AnimationKey;

constexpr float kFrame = 0.125f;  // exact in binary, so clip times land on event times

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        arm.GetTransform().SetLocalPosition({1, 2, 3});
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
    EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.5f, 1e-4f);
}

TEST_F(AnimatorTest, EventFiresOnceAtItsTime) {
    animator.SetTrigger("WAVE");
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
    Frames(9);
    EXPECT_EQ(animator.CurrentClip(), "REST");
    EXPECT_EQ(animator.LastTrigger(), "WAVE");
    EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryCycle) {
    animator.SetTrigger("REST");
    Frames(1);
    EXPECT_EQ(loops, 1);
    Frames(32);  // two more cycles of 2 s
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(animator.CurrentClip(), "REST");
}

TEST_F(AnimatorTest, RetriggerRestartsTheClip) {
    animator.SetTrigger("WAVE");
    Frames(3);
    animator.SetTrigger("WAVE");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.0f);
    Frames(3);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(AnimatorTest, PauseFreezesTheClip) {
    animator.SetTrigger("WAVE");
    Frames(2);
    Engine::Time::SetPaused(true);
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
    Frames(5);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(AnimatorTest, EventCallbackMayStartAnotherClip) {
    animator.AddEventListener("Strike", listener, [this] { animator.SetTrigger("REST"); });
    animator.SetTrigger("WAVE");
    Frames(4);
    EXPECT_EQ(animator.CurrentClip(), "REST");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.0f);
    EXPECT_NEAR(arm.GetTransform().LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, ClipWithoutDurationIsRefused) {
    EXPECT_THROW(animator.AddClip({"BAD", 0.0f, true, "", {}, {}}), std::invalid_argument);
    EXPECT_FALSE(animator.HasClip("BAD"));
}

TEST(WarriorClipsTest, EveryUnitTriggerHasAClipAndOneShotsReturnToIdle) {
    Engine::World world;
    auto& animator = world.CreateObject("Unit").AddComponent<Engine::Animator>();
    Engine::WarriorClips::Install(animator);
    for (const char* trigger : {"IDLE", "JUMP", "JUMP_2", "ATTACK", "DEFEND", "DANCE", "INIT_IDLE"}) {
        SCOPED_TRACE(trigger);
        animator.SetTrigger(trigger);
        EXPECT_EQ(animator.CurrentClip(), trigger);
        world.RunFor(3.0f);
        bool loops = std::string(trigger) == "IDLE" || std::string(trigger) == "DANCE";
        EXPECT_EQ(animator.CurrentClip(), loops ? trigger : "IDLE");
    }
}

} // namespace
