// The 3D pass kept from frame to frame on the software renderer: through a run of changes (a hex
// moved, one turned see-through, one switched off, a particle, the background recoloured) every
// frame matches the same frame drawn in full, and only the tiles that changed are drawn again.
#include "Models/HexPrism.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Material;

// Renders one world through two headless renderers of equal size, one keeping its 3D pass between
// frames and one drawing everything anew as the reference. Each step changes the scene, captures
// it with both, compares the pixels and then reads from the kept pass how many tiles it redrew.
// Changes pile up from step to step, and every capture of the kept renderer builds on the one
// before, so the order of steps matters. The output sizes decide whether a pass can be kept at
// all.
struct OutputSize {
    const char* name;
    int width, height;
    bool kept;  // the canvas fills the output exactly
};

class KeptPassTest : public ::testing::TestWithParam<OutputSize> {
protected:
    KeptPassTest() : kept(GetParam().width, GetParam().height), full(GetParam().width, GetParam().height) {
        full.Renderer().SetKeptPass(false);
        auto& object = world.CreateObject("Camera");
        object.GetTransform().SetPosition({0, 60, -35});
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        object.AddComponent<Engine::Camera>().SetFieldOfView(50.0f);
        // Lays out 5 x 5 hexes, each column shifted by half a hex along z. The index is (q + 2) *
        // 5 + (r + 2), so hexes[12] is the centre at q = 0, r = 0. The stored pointers hold only
        // while the world keeps the objects, which is why a step switches a hex off and does not
        // destroy it.
        for (int q = -2; q <= 2; ++q)
            for (int r = -2; r <= 2; ++r) hexes.push_back(&Hex({q * 13.9f, 0, r * 16.0f + q * 8.0f}));
    }
    Engine::MeshRenderer& Hex(glm::vec3 position) {
        auto& object = world.CreateObject("Hex");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>(Models::HexPrism::Build());
        renderer.SetMaterial(Models::HexPrism::InnerSlot, Material(Color(0.74f, 0.75f, 0.78f, 1)));
        renderer.SetMaterial(Models::HexPrism::OuterSlot, Material(Color(0.56f, 0.58f, 0.62f, 1)));
        return renderer;
    }
    // Both renderers need the same colour, or the pictures would differ for a reason unrelated to
    // keeping.
    void SetBackground(Color colour) {
        kept.Renderer().SetClearColor(colour);
        full.Renderer().SetClearColor(colour);
    }
    // Draws the frame both ways; the pictures must not differ by a pixel.
    void ExpectSamePicture(const std::string& step) {
        kept.Capture(world);
        full.Capture(world);
        EXPECT_TRUE(kept.Pixels() == full.Pixels()) << "after " << step;
    }
    size_t Redrawn() { return kept.Renderer().KeptPass().RedrawnTiles(); }
    size_t Tiles() { return kept.Renderer().KeptPass().TileCount(); }

    Engine::World world;
    Engine::HeadlessScreenshot kept, full;
    std::vector<Engine::MeshRenderer*> hexes;
};

TEST_P(KeptPassTest, EveryFrameMatchesTheFrameDrawnInFullAndOnlyChangesAreDrawnAgain) {
    ExpectSamePicture("the first frame");
    if (GetParam().kept) {
        EXPECT_EQ(Redrawn(), Tiles());
    }

    ExpectSamePicture("nothing changed");
    // This holds for every size: where no pass is kept there are no tiles, so none are redrawn.
    EXPECT_EQ(Redrawn(), 0u);

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"a hex moved",
         [&] {
             hexes[12]->GetTransform().SetPosition({3.0f, 1.5f, 2.0f});
         }},
        {"a hex turned see-through",
         [&] { hexes[7]->GetMaterial(Models::HexPrism::InnerSlot).SetColor("_Color", Color(1, 0.2f, 0.2f, 0.5f)); }},
        {"a see-through hex left as it was", [] {}},
        {"a hex switched off", [&] { hexes[18]->GetGameObject().SetActive(false); }},
        {"a particle appeared",
         [&] {
             auto& effect = world.CreateObject("Effect");
             effect.GetTransform().SetPosition({-10, 6, 5});
             Engine::ParticleSettings burst;
             burst.bursts = {{0.0f, 3}};
             burst.startColor = burst.endColor = Color(1, 1, 0.3f, 0.7f);
             effect.AddComponent<Engine::ParticleSystem>(burst).Play();
         }},
    };
    for (const Step& step : steps) {
        step.change();
        ExpectSamePicture(step.name);
        // Without a kept pass both counts are 0 and the strict comparison would fail.
        if (GetParam().kept) {
            EXPECT_LT(Redrawn(), Tiles() / 4) << step.name;
        }
    }

    SetBackground(Color(0.3f, 0.1f, 0.1f, 1));
    ExpectSamePicture("the background recoloured");
    if (GetParam().kept) {
        // The background lies behind the whole scene, so a new colour leaves no tile reusable.
        EXPECT_EQ(Redrawn(), Tiles());
    }
}

TEST_P(KeptPassTest, IsKeptOnlyWhereTheCanvasFillsTheOutput) {
    ExpectSamePicture("the first frame");
    EXPECT_EQ(Tiles() > 0, GetParam().kept);
}

// A kept pass needs an output of exactly 9:16. 333 x 592 is 37 times 9 by 16 and qualifies despite
// its odd width, while 541 x 960 is one pixel too wide.
INSTANTIATE_TEST_SUITE_P(Outputs, KeptPassTest,
                         ::testing::Values(OutputSize{"Canvas", 1080, 1920, true}, OutputSize{"Half", 540, 960, true},
                                           OutputSize{"Odd", 333, 592, true}, OutputSize{"Landscape", 1600, 900, false},
                                           OutputSize{"NearlyPortrait", 541, 960, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
