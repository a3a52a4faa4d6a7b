// What the player sees of a running level, drawn on the software renderer with the UI painter:
// the win screen's continue button is drawn and a click on it raises the continue press.
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/EventBusRegistry.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::Color;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTolerance = 4.0f / 255.0f;
constexpr const char* kLevel = "Level_01";

bool Near(Color actual, Color expected) {
    return std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
           std::abs(actual.b - expected.b) <= kTolerance;
}

// The shipped game's first level, started as the player starts it, with the screen captured.
class WindowLevelDrawTest : public ::testing::Test {
protected:
    WindowLevelDrawTest() {
        Services::Events::EventBusRegistry::ResetAllForTests();
        world.GetLogger().SetEcho(false);
        screenshot.Renderer().SetOverlayPainter(&painter);
        content = Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
        Scenes::GameScenes::Register(world.Scenes(), content);
        world.Scenes().LoadScene(kLevel);
        Frames(20);
    }
    ~WindowLevelDrawTest() override {
        screenshot.Renderer().SetOverlayPainter(nullptr);
        Services::Events::EventBusRegistry::ResetAllForTests();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    Engine::Button& FindButton(const char* name) {
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (Engine::Button* found = Scenes::Prefabs::ScreensPrefab::FindButton(*root, name)) return *found;
        throw std::runtime_error(std::string("no button ") + name);
    }
    void Touch(Engine::TouchPhase phase, glm::vec2 at) {
        world.GetInput().QueueTouch(0, phase, at);
        world.Step(kFrame);
    }
    Engine::World world;
    Engine::HeadlessScreenshot screenshot{540, 960};
    Engine::SdlUiPainter painter;
    std::shared_ptr<const Scenes::GameContent> content;
};

TEST_F(WindowLevelDrawTest, WinScreenDrawsContinueAndItsClickRaisesTheContinuePress) {
    int presses = 0;
    struct Counter {
        int* presses;
        void On(const Services::Events::PressContinueEvent&) { ++*presses; }
    } counter{&presses};
    Services::Events::EventBus<Services::Events::PressContinueEvent>::AddListener(&counter, &Counter::On);

    Services::Events::EventBus<Services::Events::GameCompletedEvent>::RaiseRegistrationInfo({});
    Engine::Button& button = FindButton(Scenes::Prefabs::ScreensPrefab::CONTINUE_BUTTON);
    for (int frame = 0; frame < 600 && !button.AcceptsTouches(); ++frame) Frames(1);
    ASSERT_TRUE(button.AcceptsTouches()) << "the continue button appears on the win screen";

    screenshot.Capture(world);
    const Engine::Rect rect = *button.ScreenRect();
    const glm::vec2 nearLeftEdge{rect.position.x + rect.size.x * 0.08f, rect.Center().y};
    EXPECT_TRUE(Near(screenshot.PixelAt(nearLeftEdge), button.GetComponent<Engine::Image>()->GetColor()));

    Touch(Engine::TouchPhase::Began, rect.Center());
    Touch(Engine::TouchPhase::Ended, rect.Center());
    EXPECT_EQ(presses, 1);
    Services::Events::EventBus<Services::Events::PressContinueEvent>::RemoveListener(&counter, &Counter::On);
}

} // namespace
