// The node overlay fits the size of its hex on the screen: a hex at least as wide as the overlay
// was drawn for keeps it at its authored size, a smaller one shrinks it in proportion, and a tiny
// one stops at the smallest size whose numbers still read.
#include "Gameplay/Map/NodeUI.h"
#include "Scenes/Prefabs/NodeOverlayPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LogicalScreen.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace {

using Gameplay::Map::NodeUI;

struct FitCase {
    const char* name;
    float hexWidthOnScreen;  // logical pixels
    float scale;
};

class NodeOverlayFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    // An orthographic camera looking down: world units map to logical pixels at a fixed rate.
    NodeOverlayFitTest() {
        world.GetLogger().SetEcho(false);
        auto& object = world.CreateObject("Main Camera");
        object.GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        camera = &object.AddComponent<Engine::Camera>();
        camera->SetProjection(Engine::Projection::Orthographic);
        camera->SetOrthographicSize(kHalfHeight);
        auto& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        ui = Engine::Instantiate(Scenes::Prefabs::NodeOverlayPrefab::Create(), &canvas).GetComponent<NodeUI>();
        ui->Init({}, camera);
    }
    static float WorldWidthFor(float pixels) {
        return pixels * 2.0f * kHalfHeight / static_cast<float>(Engine::LogicalScreen::Height);
    }

    static constexpr float kHalfHeight = 96.0f;  // ten logical pixels per world unit
    Engine::World world;
    Engine::Camera* camera = nullptr;
    NodeUI* ui = nullptr;
};

TEST_P(NodeOverlayFitTest, ScalesWithTheHexOnScreen) {
    ui->FitToHex({0.0f, 0.0f, 0.0f}, WorldWidthFor(GetParam().hexWidthOnScreen));
    const glm::vec3 scale = ui->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, GetParam().scale, 1e-3f);
    EXPECT_NEAR(scale.y, GetParam().scale, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NodeOverlayFitTest,
                         ::testing::Values(FitCase{"WiderThanDrawnFor", NodeUI::REFERENCE_HEX_WIDTH * 1.5f, 1.0f},
                                           FitCase{"AsDrawnFor", NodeUI::REFERENCE_HEX_WIDTH, 1.0f},
                                           FitCase{"ThreeQuarters", NodeUI::REFERENCE_HEX_WIDTH * 0.75f, 0.75f},
                                           FitCase{"Tiny", NodeUI::REFERENCE_HEX_WIDTH * 0.2f, NodeUI::MIN_FIT_SCALE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
