#pragma once
// A World with one object to tween, and frames of an exact binary step so that tween ends fall
// on whole frames.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace EngineTests {

inline constexpr float kFrame = 0.125f;

class TweenFixture : public ::testing::Test {
protected:
    Engine::World world;
    Engine::GameObject& object = world.CreateObject("mover");
    Engine::Transform& transform = object.GetTransform();
    std::vector<std::string> journal;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Runs until `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    auto Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace EngineTests
