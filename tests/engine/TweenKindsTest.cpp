// Each kind of tween reaches its end value, passes the right values on the way, starts from where
// its target is when its delay is over, and plays on the clock it was given.
#include "TweenTestSupport.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <functional>

using namespace Engine;
using EngineTests::ExpectNear;

namespace {

class TweenKinds : public EngineTests::TweenFixture {};

// Pairs a function that starts a tween on the given transform with a check of the pose it must end
// in, so that one loop can run every kind.
struct KindCase {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<void(Transform&)> expectEnd;
};

TEST_F(TweenKinds, EveryTransformKindEndsOnItsTarget) {
    // Has length 1 because it is compared with Forward. The LookRotation case passes it three
    // times as long, so the length of the direction must not matter.
    const glm::vec3 look = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f));
    const KindCase cases[] = {
        {"Move",
         [](Transform& t) {
             return Tweens::Move(t, {4, 5, 6}, 1.0f);
         },
         [](Transform& t) {
             ExpectNear(t.Position(), {4, 5, 6});
         }},
        {"Jump",
         [](Transform& t) {
             return Tweens::Jump(t, {8, 0, 2}, 5.0f, 1, 1.0f);
         },
         [](Transform& t) {
             // The jump height of 5 leaves no trace at the end: y is back at the target's 0.
             ExpectNear(t.Position(), {8, 0, 2});
         }},
        {"Scale",
         [](Transform& t) {
             return Tweens::Scale(t, {2, 3, 4}, 1.0f);
         },
         [](Transform& t) {
             ExpectNear(t.LocalScale(), {2, 3, 4});
         }},
        {"RotateYaw", [](Transform& t) { return Tweens::RotateYaw(t, 90.0f, 1.0f); },
         [](Transform& t) {
             // Forward is +Z without rotation, and a yaw of 90 degrees turns it to +X.
             ExpectNear(t.Forward(), {1, 0, 0});
         }},
        {"Rotate",
         [](Transform& t) { return Tweens::Rotate(t, glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)), 1.0f); },
         [](Transform& t) {
             // A turn of -90 degrees about X takes +Z to +Y, so the object looks straight up.
             ExpectNear(t.Forward(), {0, 1, 0});
         }},
        {"LookRotation", [look](Transform& t) { return Tweens::LookRotation(t, look * 3.0f, 1.0f); },
         [look](Transform& t) { ExpectNear(t.Forward(), look); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one transform, so each starts from a neutral pose. Otherwise the pose
        // left by one case could hide a fault in the next.
        transform.SetPosition({0, 0, 0});
        transform.SetRotation(glm::quat(1, 0, 0, 0));
        transform.SetLocalScale({1, 1, 1});
        const Tween tween = c.start(transform);
        Seconds(1.0f);
        EXPECT_FALSE(tween.IsActive());
        c.expectEnd(transform);
    }
}

TEST_F(TweenKinds, LocalMoveWorksInTheParentsSpace) {
    GameObject& child = world.CreateObject("child", &object);
    transform.SetPosition({100, 0, 0});
    Tweens::LocalMove(child.GetTransform(), {1, 2, 3}, 0.5f);
    Seconds(0.5f);
    ExpectNear(child.GetTransform().LocalPosition(), {1, 2, 3});
    // The parent stands at x = 100, so local x = 1 becomes 101 in the world. A tween that wrote
    // the world position would leave the child at 1.
    ExpectNear(child.GetTransform().Position(), {101, 2, 3});
}

TEST_F(TweenKinds, LinearMoveIsHalfWayAtHalfTime) {
    transform.SetPosition({0, 0, 0});
    Tweens::Move(transform, {8, 0, -8}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    ExpectNear(transform.Position(), {4, 0, -4});
}

TEST_F(TweenKinds, JumpArcsAboveTheLineOncePerHop) {
    transform.SetPosition({0, 1, 0});
    // Two hops in one second take half a second each. At 0.25 seconds x is 2 and the first hop is
    // at its top, 5 above the line at y = 1, which gives 6.
    Tweens::Jump(transform, {8, 1, 0}, 5.0f, 2, 1.0f).SetEase(Ease::Linear);
    Seconds(0.25f);
    ExpectNear(transform.Position(), {2, 6, 0});  // top of the first hop
    Seconds(0.25f);
    ExpectNear(transform.Position(), {4, 1, 0});  // back on the line between hops
    Seconds(0.25f);
    ExpectNear(transform.Position(), {6, 6, 0});
}

TEST_F(TweenKinds, LookRotationWithNoDirectionKeepsTheRotation) {
    const glm::quat start = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    transform.SetRotation(start);
    // A zero vector cannot be normalised, and trying would put NaN into the rotation. The tween
    // leaves the 30 degree turn as it was.
    Tweens::LookRotation(transform, glm::vec3(0.0f), 0.5f);
    Seconds(0.5f);
    ExpectNear(transform.Forward(), start * glm::vec3(0, 0, 1));
}

TEST_F(TweenKinds, GetterSetterTweensDriveAnyValue) {
    float fill = 0.0f;
    Color color(1, 0, 0, 1);
    Tweens::FloatTo([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo([&] { return color; }, [&](Color c) { color = c; }, Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(fill, 0.5f, 1e-5f);
    // Half way from red to blue both channels are 0.5: r falls from 1 while b rises from 0.
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.b, 0.5f, 1e-5f);
    Seconds(0.5f);
    // The last step hands the setter the end value itself, so an exact comparison is right here,
    // unlike at half time.
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(color, Color(0, 0, 1, 0));
}

TEST_F(TweenKinds, MaterialColorRecoloursOneSlotOfItsRenderer) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMaterial(1, Material(Color(1, 1, 1, 1)));
    Tweens::MaterialColor(renderer, 1, Material::ColorProperty, Color(0, 1, 0, 1), 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // White to green keeps green at 1 while red and blue fall to 0.5 half way.
    EXPECT_EQ(renderer.GetMaterial(1).Albedo(), Color(0.5f, 1, 0.5f, 1));
    Seconds(0.25f);
    EXPECT_EQ(renderer.GetMaterial(1).Albedo(), Color(0, 1, 0, 1));
    EXPECT_EQ(renderer.GetMaterial(0).Albedo(), Material().Albedo());
    // A slot that does not exist is refused when the tween is created, not later during a step.
    EXPECT_THROW(Tweens::MaterialColor(renderer, 5, Material::ColorProperty, Color(0), 1.0f), std::out_of_range);
}

TEST_F(TweenKinds, DelayWaitsAndTheStartIsTakenWhenItEnds) {
    transform.SetPosition({0, 0, 0});
    Tweens::Move(transform, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    transform.SetPosition({2, 0, 0});  // moved by someone else while the tween waits
    Seconds(0.25f);
    ExpectNear(transform.Position(), {2, 0, 0});
    Seconds(0.5f);
    // The start is read when the delay ends, at x = 2, so half way to 10 is 6. Reading it when the
    // tween was created would give 5 instead.
    ExpectNear(transform.Position(), {6, 0, 0});
}

TEST_F(TweenKinds, PauseFreezesGameClockTweensButNotUnscaledOnes) {
    float game = 0.0f;
    float app = 0.0f;
    Tweens::FloatTo([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FloatTo([&] { return app; }, [&](float v) { app = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdateUnscaled();
    Seconds(0.25f);
    Time::SetPaused(true);
    // Four paused frames are half a second of unscaled time: app goes from 0.25 to 0.75 while game
    // stays at 0.25.
    Frames(4);
    EXPECT_NEAR(game, 0.25f, 1e-5f);
    EXPECT_NEAR(app, 0.75f, 1e-5f);
    Time::SetPaused(false);
    // The paused time is not caught up. The game tween still needs the 0.75 seconds it had left.
    Seconds(0.75f);
    EXPECT_EQ(game, 1.0f);
}

}  // namespace
