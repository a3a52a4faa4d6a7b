// Particles: play emits the burst, particles die after their lifetime, stop clears, colour and
// size follow the particle's life, loops re-emit every cycle.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParticleSettings;

// One burst at time zero in a cycle of one second. Colour runs from opaque red to transparent blue
// and size from 2 to 0, so halfway through a life red, blue and alpha are all 0.5 and the size is
// 1.
ParticleSettings Burst(int count, float lifetime, bool loop = false) {
    ParticleSettings settings;
    settings.bursts = {{0.0f, count}};
    settings.lifetime = lifetime;
    settings.duration = 1.0f;
    settings.loop = loop;
    settings.startColor = {1, 0, 0, 1};
    settings.endColor = {0, 0, 1, 0};
    settings.startSize = 2.0f;
    settings.endSize = 0.0f;
    return settings;
}

class ParticleTest : public ::testing::Test {
protected:
    // The object stands off the origin so that a particle emitted at the world's origin would be
    // noticed. The returned reference belongs to the fixture's world and stays usable for the
    // whole test.
    Engine::ParticleSystem& Make(ParticleSettings settings) {
        auto& object = world.CreateObject("Effect");
        object.GetTransform().SetPosition({5, 1, -3});
        return object.AddComponent<Engine::ParticleSystem>(std::move(settings));
    }
    Engine::World world;
};

TEST_F(ParticleTest, PlayEmitsTheBurstAtTheEmitter) {
    auto& effect = Make(Burst(8, 0.5f));
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    // No step has run yet: Play itself emits the burst that is due at time zero.
    ASSERT_EQ(effect.Particles().size(), 8u);
    for (const auto& particle : effect.Particles()) EXPECT_EQ(particle.position, glm::vec3(5, 1, -3));
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetime) {
    auto& effect = Make(Burst(8, 0.5f));
    effect.Play();
    // 0.45 s is just short of the 0.5 s lifetime, and the next 0.1 s leads to 0.55 s, just past
    // it. Neither check sits on the exact moment of death, where rounding would decide.
    world.RunFor(0.45f, 0.05f);
    EXPECT_EQ(effect.Particles().size(), 8u);
    world.RunFor(0.1f, 0.05f);
    EXPECT_TRUE(effect.Particles().empty());
    // This brings the total to 1.05 s, beyond the one-second duration. With no loop and no
    // particle left, the effect has to end by itself.
    world.RunFor(0.5f, 0.05f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, ColourAndSizeFollowLife) {
    auto& effect = Make(Burst(1, 1.0f));
    effect.Play();
    world.RunFor(0.5f, 0.05f);
    ASSERT_EQ(effect.Particles().size(), 1u);
    const auto& particle = effect.Particles().front();
    EXPECT_NEAR(particle.Life(), 0.5f, 1e-3f);
    Engine::Color color = effect.ColorOf(particle);
    EXPECT_NEAR(color.x, 0.5f, 1e-3f);
    EXPECT_NEAR(color.z, 0.5f, 1e-3f);
    EXPECT_NEAR(color.w, 0.5f, 1e-3f);
    EXPECT_NEAR(effect.SizeOf(particle), 1.0f, 1e-3f);
}

TEST_F(ParticleTest, StopClearsAndEndsPlaying) {
    // A looping effect with five-second particles would neither end nor empty itself within this
    // test, so both results must come from Stop.
    auto& effect = Make(Burst(8, 5.0f, true));
    effect.Play();
    world.RunFor(0.2f);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.Particles().empty());
    // Two more seconds cover the starts of further cycles; a loop still running would have emitted
    // again.
    world.RunFor(2.0f);
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticleTest, LoopEmitsEveryCycleAndOneShotOnce) {
    auto& looping = Make(Burst(3, 5.0f, true));
    auto& once = Make(Burst(3, 5.0f, false));
    looping.Play();
    once.Play();
    // The looping effect emits at 0, 1 and 2 s, and no particle reaches its five-second lifetime,
    // so 3 x 3 = 9 are alive. Stopping at 2.5 s keeps clear of a cycle boundary.
    world.RunFor(2.5f, 0.05f);
    EXPECT_EQ(looping.Particles().size(), 9u);
    EXPECT_EQ(once.Particles().size(), 3u);
    EXPECT_TRUE(looping.IsEmitting());
    EXPECT_FALSE(once.IsEmitting());
}

TEST_F(ParticleTest, DeactivatingTheEffectStopsIt) {
    auto& effect = Make(Burst(4, 5.0f, true));
    effect.Play();
    effect.GetGameObject().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
}

// An effect with its own generator leaves the World's sequence of random numbers as it was, and
// plays the same way every time it starts from the same seed.
TEST_F(ParticleTest, OwnGeneratorLeavesTheWorldsSequenceAlone) {
    const auto nextShared = [this] {
        Engine::World other;
        return other.GetRandom()();
    };
    // The first number a fresh World draws. The comparison below relies on each World starting
    // from the same state; a burst drawing from the shared generator would have moved it on.
    const uint32_t untouched = nextShared();
    auto& effect = Make(Burst(16, 0.5f));
    effect.UseOwnGenerator(7);
    effect.Play();
    EXPECT_EQ(world.GetRandom()(), untouched) << "the burst drew from its own generator";

    auto& twin = Make(Burst(16, 0.5f));
    twin.UseOwnGenerator(7);
    twin.Play();
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(twin.Particles().size(), effect.Particles().size());
    for (size_t i = 0; i < twin.Particles().size(); ++i)
        EXPECT_EQ(twin.Particles()[i].velocity, effect.Particles()[i].velocity);
}

TEST_F(ParticleTest, NonPositiveLifetimeIsRefused) {
    auto& effect = Make(Burst(1, 1.0f));
    EXPECT_THROW(effect.SetSettings(Burst(1, 0.0f)), std::invalid_argument);
    // The refused settings must not replace the old ones, so the lifetime is still 1.
    EXPECT_FLOAT_EQ(effect.Settings().lifetime, 1.0f);
}

}  // namespace
