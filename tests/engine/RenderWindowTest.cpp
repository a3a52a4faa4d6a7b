// The window backend: pointer events become touches in logical coordinates, and the window opens
// on SDL's dummy video driver (no display needed), runs a given number of frames, rumbles a gamepad
// that is plugged in, or refuses a bad size with a clear error.
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/TouchTranslator.h"
#include "engine/platform/sdl/VirtualGamepad.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::TouchPhase;

class TouchTranslatorTest : public ::testing::Test {
protected:
    const Engine::Touch& Frame(int index = 0) {
        world.Step(1.0f / 60.0f);
        return world.GetInput().GetTouch(index);
    }
    int Count() { return world.GetInput().TouchCount(); }

    Engine::World world;
    Engine::TouchTranslator touches{world.GetInput()};
};

TEST_F(TouchTranslatorTest, LeftMouseButtonIsTheFirstTouch) {
    touches.MouseMotion({10, 10});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Count(), 0);

    touches.MouseButton(true, {100, 200});
    const Engine::Touch& began = Frame();
    EXPECT_EQ(began.fingerId, Engine::TouchTranslator::MouseFingerId);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, glm::vec2(100, 200));

    touches.MouseButton(true, {300, 300});  // a second press while down changes nothing
    touches.MouseMotion({150, 250});
    const Engine::Touch& moved = Frame();
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, glm::vec2(150, 250));

    touches.MouseButton(false, {160, 260});
    EXPECT_EQ(Frame().phase, TouchPhase::Ended);
}

TEST_F(TouchTranslatorTest, FingersMapToLogicalPositionsWithTheirOwnIds) {
    touches.Finger(9001, TouchPhase::Began, {0.5f, 0.25f});
    touches.Finger(42, TouchPhase::Began, {1.5f, -0.1f});  // clamped to the canvas
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(Count(), 2);
    const Engine::Touch& first = world.GetInput().GetTouch(0);
    const Engine::Touch& second = world.GetInput().GetTouch(1);
    EXPECT_EQ(first.position, glm::vec2(540, 480));
    EXPECT_EQ(second.position, glm::vec2(1080, 0));
    EXPECT_NE(first.fingerId, second.fingerId);
    EXPECT_NE(first.fingerId, Engine::TouchTranslator::MouseFingerId);

    touches.Finger(9001, TouchPhase::Moved, {0.25f, 0.5f});
    EXPECT_EQ(Frame(0).position, glm::vec2(270, 960));
}

TEST_F(TouchTranslatorTest, EventsOfAFingerThatIsNotDownAreIgnored) {
    touches.Finger(7, TouchPhase::Moved, {0.5f, 0.5f});
    touches.Finger(7, TouchPhase::Ended, {0.5f, 0.5f});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Count(), 0);
}

TEST_F(TouchTranslatorTest, LosingFocusCancelsEveryTouch) {
    touches.MouseButton(true, {100, 100});
    touches.Finger(3, TouchPhase::Began, {0.5f, 0.5f});
    world.Step(1.0f / 60.0f);
    touches.CancelAll();
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(world.GetInput().GetTouch(1).phase, TouchPhase::Canceled);
    touches.MouseButton(true, {5, 5});  // the mouse is up again after the cancel
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Began);
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    Engine::World world;
};

TEST_F(WindowTest, OpensOnTheDummyDriverAndDrawsAFrame) {
    Engine::SdlWindow window(world);
    EXPECT_TRUE(window.PumpEvents());
    window.SceneRenderer().DrawFrame(world);
    EXPECT_NE(window.NativeRenderer(), nullptr);
    EXPECT_FALSE(window.Haptics().HasDevice());
    window.Haptics().Pulse(Engine::HapticPulse::Heavy);  // nothing to rumble: not an error
}

// A pad plugged in while the window is open is opened for rumble; each pulse rumbles it with its
// own strength; once it is unplugged pulses do nothing again.
TEST_F(WindowTest, PulsesRumbleAPluggedInGamepadUntilItIsUnplugged) {
    Engine::SdlWindow window(world);
    Engine::VirtualGamepad pad;
    window.PumpEvents();
    ASSERT_TRUE(window.Haptics().HasDevice());

    window.Haptics().Pulse(Engine::HapticPulse::Light);
    window.PumpEvents();
    window.Haptics().Pulse(Engine::HapticPulse::Heavy);
    window.PumpEvents();
    ASSERT_GE(pad.Rumbles().size(), 2u);
    const auto& light = pad.Rumbles().front();
    const auto& heavy = pad.Rumbles().back();
    EXPECT_GT(light.lowFrequency, 0);
    EXPECT_GT(heavy.lowFrequency, light.lowFrequency);
    EXPECT_GT(heavy.highFrequency, light.highFrequency);

    pad.Unplug();
    window.PumpEvents();
    EXPECT_FALSE(window.Haptics().HasDevice());
    window.Haptics().Pulse(Engine::HapticPulse::Medium);  // nothing to rumble: not an error
}

TEST_F(WindowTest, RunsAGivenNumberOfFramesAndTimesThem) {
    Engine::SdlWindow window(world);
    const Engine::FrameLoopStats stats = window.Run(3);
    EXPECT_EQ(stats.frames, 3);
    EXPECT_GT(stats.busySeconds, 0.0);
    EXPECT_GE(stats.seconds, stats.busySeconds);
    EXPECT_EQ(world.Renderer(), nullptr) << "the window's renderer is attached only for the run";
}

TEST_F(WindowTest, RefusesASizeThatIsNotPositive) {
    Engine::WindowSettings settings;
    settings.width = 0;
    try {
        Engine::SdlWindow window(world, settings);
        ADD_FAILURE() << "a zero-wide window opened";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("0 x 960"), std::string::npos);
    }
}

}  // namespace
