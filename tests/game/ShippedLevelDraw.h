/*
 * Loads one shipped scene into a headless world and steps it until the camera rests, so that a
 * derived fixture only has to name its scene. Tests then move time with Frames or Touch, both in
 * steps of kFrame, reach the map through Find, and read the drawn picture back through
 * ExpectColourAt. World, screenshot and painter live as long as the fixture, and the destructor
 * unhooks the painter before they go.
 */
#pragma once
// A shipped level scene opened as the player opens it, drawn on the software renderer with the UI
// painter at half the logical size, for the tests that check what the player sees.
#include "Gameplay/Units/UnitDrawing.h"
#include "ClassicAssets.h"
#include "Gameplay/Map/MapController.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Testing {

class ShippedLevelDraw : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The scenes are registered before LoadScene asks for one by name. Twenty frames, a third of a
    // second, then pass before SettleCamera, which needs a main camera to exist.
    explicit ShippedLevelDraw(const char* scene) {
        world.GetLogger().SetEcho(false);
        screenshot.Renderer().SetOverlayPainter(&painter);
        content = Testing::ClassicContent();
        Scenes::GameScenes::Register(world.Scenes(), content);
        Gameplay::Units::UnitDrawing::Require();  // the figures are drawn
        world.Scenes().LoadScene(scene);
        Frames(20);
        SettleCamera();
    }
    // The level's camera glides into place at the start; screen points are read once it rests.
    void SettleCamera() {
        // At most 600 frames, ten seconds of game time. A camera still moving by then ends the
        // wait without failing the test.
        for (int i = 0; i < 600; ++i) {
            const glm::vec3 before = Engine::Camera::Main()->GetTransform().Position();
            Frames(1);
            if (glm::distance(before, Engine::Camera::Main()->GetTransform().Position()) < 1e-4f) return;
        }
    }
    // Members are destroyed in reverse order, the painter before the screenshot, so the renderer
    // must let go of its pointer first.
    ~ShippedLevelDraw() override { screenshot.Renderer().SetOverlayPainter(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    template <typename T>
    T& Find() {
        // The first match in root order wins. Throwing makes a missing component a test failure
        // instead of a null dereference.
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (auto* found = root->GetComponentInChildren<T>()) return *found;
        throw std::runtime_error("not in the level");
    }
    Gameplay::Map::MapController& Map() { return Find<Gameplay::Map::MapController>(); }
    Gameplay::Map::MapNode& Node(int index) { return *Map().Nodes()[static_cast<size_t>(index)]; }
    static glm::vec2 OnScreen(const Gameplay::Map::INode& node) {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(node.MyPosition()));
    }
    void Touch(Engine::TouchPhase phase, glm::vec2 at) {
        world.GetInput().QueueTouch(0, phase, at);
        world.Step(kFrame);
    }
    // Compares channel by channel and leaves alpha out. The default tolerance is about 0.0157:
    // 0.50 against 0.51 passes, against 0.52 fails.
    static bool Near(Engine::Color actual, Engine::Color expected, float tolerance = 4.0f / 255.0f) {
        return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
               std::abs(actual.b - expected.b) <= tolerance;
    }
    void ExpectColourAt(glm::vec2 point, Engine::Color colour) {
        const Engine::Color seen = screenshot.PixelAt(point);
        EXPECT_TRUE(Near(seen, colour)) << "at " << point.x << ", " << point.y << " seen " << Describe(seen)
                                        << "; wanted " << Describe(colour);
    }
    static std::string Describe(Engine::Color c) {
        return std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b);
    }

    Engine::World world;
    Engine::HeadlessScreenshot screenshot{540, 960};
    Engine::SdlUiPainter painter;
    std::shared_ptr<const Scenes::GameContent> content;
};

}  // namespace Testing
