// The whole drawing path on SDL's software renderer: projection, shading, back-face culling,
// painter's order, outlines, particles and the overlay hook, checked on the pixels.
#include "Models/HexPrism.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/OverlayPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using Engine::Color;
using Engine::Material;

// Two and a half steps of an 8-bit channel, which leaves room for rounding in shading and
// blending.
constexpr float kPixelTolerance = 2.5f / 255.0f;
const Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};

// Compares red, green and blue only; alpha is not checked.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.x, expected.x, kPixelTolerance);
    EXPECT_NEAR(actual.y, expected.y, kPixelTolerance);
    EXPECT_NEAR(actual.z, expected.z, kPixelTolerance);
}

class SoftwareRenderTest : public ::testing::Test {
protected:
    SoftwareRenderTest() { screenshot.Renderer().SetClearColor(kBackground); }

    // An orthographic camera 50 units above the origin looking down, north up the screen; 20 units
    // of half height give 48 pixels per world unit.
    Engine::Camera& TopDownCamera() {
        auto& object = world.CreateObject("Camera");
        object.GetTransform().SetPosition({0, 50, 0});
        // A quarter turn about X swings the camera's forward axis from +Z to straight down and its
        // up axis from +Y to +Z, which is why north is up the screen.
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetProjection(Engine::Projection::Orthographic);
        camera.SetOrthographicSize(20.0f);
        return camera;
    }
    // Both slots are recoloured and share one emission. The renderer is returned so that a test
    // can hide it or reach its object to deactivate it or add an outline.
    Engine::MeshRenderer& Hex(glm::vec3 position, Color inner, Color outer, Color emission = Color(0, 0, 0, 1)) {
        auto& object = world.CreateObject("Hex");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>(Models::HexPrism::Build());
        renderer.SetMaterial(Models::HexPrism::InnerSlot, Material(inner, emission));
        renderer.SetMaterial(Models::HexPrism::OuterSlot, Material(outer, emission));
        return renderer;
    }
    // An upward face under the default light.
    static Color Lit(Color albedo, Color emission = Color(0, 0, 0, 1)) {
        // The expected value comes from the engine's own shading with default lighting. These
        // tests therefore check which face and material reach a pixel, not the shading formula
        // itself.
        return Engine::Lighting{}.Shade({0, 1, 0}, albedo, emission);
    }
    // Takes points on the logical canvas of 1080 x 1920, whose centre is (540, 960), with y
    // growing downwards.
    Color At(glm::vec2 point) const { return screenshot.PixelAt(point); }

    Engine::World world;
    Engine::HeadlessScreenshot screenshot;
};

// One parameter set; the name becomes the suffix of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct HexLook {
    const char* name;
    Color albedo;
    Color emission;
};

class HexColourTest : public SoftwareRenderTest, public ::testing::WithParamInterface<HexLook> {};

// A perspective camera looking down at 60 degrees: the pixel at the projected centre of the hex is
// its inner face's colour, lit from the face's normal, plus emission.
TEST_P(HexColourTest, CentrePixelHasTheShadedInnerColour) {
    auto& object = world.CreateObject("Camera");
    object.GetTransform().SetPosition({0, 60, -35});
    // From a height of 60, a line sloping down at 60 degrees reaches the ground 60 / tan 60 = 34.6
    // units ahead. Starting at z = -35 it lands at about z = -0.4, almost on the hex's centre.
    object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    auto& camera = object.AddComponent<Engine::Camera>();
    // The outer ring gets a different blue from any inner colour used here, so a sample that
    // strayed onto the ring would fail.
    Hex({0, 0, 0}, GetParam().albedo, Color(0, 0, 1, 1), GetParam().emission);
    screenshot.Capture(world);
    // The projected point is in the same canvas coordinates that At reads; its depth is dropped in
    // the conversion to two components.
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    ExpectColor(At(centre), Lit(GetParam().albedo, GetParam().emission));
    ExpectColor(At({5, 5}), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Materials, HexColourTest,
                         ::testing::Values(HexLook{"red", {0.8f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}},
                                           HexLook{"blue", {0.1f, 0.3f, 0.9f, 1}, {0, 0, 0, 1}},
                                           HexLook{"glowing", {0.4f, 0.4f, 0.1f, 1}, {0.3f, 0.2f, 0.0f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoftwareRenderTest, OuterRingHasTheOuterColour) {
    TopDownCamera();
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    screenshot.Capture(world);
    // The ring spans 6.6 to 8.8 units from the centre: 7.7 units east is 370 pixels right.
    ExpectColor(At({540 + 7.7f * 48, 960}), Lit(Color(0, 1, 0, 1)));
}

TEST_F(SoftwareRenderTest, BackFacesAreCulled) {
    auto& camera = TopDownCamera();
    // Replaces the pose from the helper but keeps its orthographic projection. The opposite
    // quarter turn makes the camera look straight up from below.
    camera.GetTransform().SetPosition({0, -50, 0});
    camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    Hex({0, -10, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));  // seen from below: only its open bottom
    screenshot.Capture(world);
    ExpectColor(At({540, 960}), kBackground);
}

TEST_F(SoftwareRenderTest, NearerMeshIsPaintedOverFartherOne) {
    TopDownCamera();
    // Both hexes cover the screen's centre. Painting in order of creation would leave the later,
    // red one on top, so green proves the sorting by distance.
    Hex({0, 10, 0}, Color(0, 1, 0, 1), Color(0, 1, 0, 1));  // created first, yet nearer
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    screenshot.Capture(world);
    ExpectColor(At({540, 960}), Lit(Color(0, 1, 0, 1)));
}

TEST_F(SoftwareRenderTest, HiddenRendererAndInactiveObjectDrawNothing) {
    TopDownCamera();
    // Two separate switches are tested: one hides only the renderer, the other deactivates the
    // whole object. Either hex would cover the sampled centre if it were still drawn.
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1)).SetVisible(false);
    Hex({0, 5, 0}, Color(0, 1, 0, 1), Color(0, 1, 0, 1)).GetGameObject().SetActive(false);
    screenshot.Capture(world);
    ExpectColor(At({540, 960}), kBackground);
}

// The hex's east corner lies 8.8 units out, at x = 540 + 8.8 * 48 = 962.4 pixels.
TEST_F(SoftwareRenderTest, OutlineShowsJustOutsideTheModel) {
    TopDownCamera();
    auto& hex = Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    auto& outline = hex.GetGameObject().AddComponent<Engine::Outline>();
    outline.SetColor(Color(1, 1, 0, 1));
    outline.SetWidth(8.0f);
    screenshot.Capture(world);
    // Along the row through the corner at 962.4, x = 958 is still inside the model, 967 lies 4.6
    // pixels outside and so within the 8-pixel outline, and 980 lies 17.6 pixels outside, beyond
    // it. The outline's colour is expected exactly as set, without shading.
    ExpectColor(At({540, 960}), Lit(Color(1, 0, 0, 1)));
    ExpectColor(At({958, 960}), Lit(Color(1, 0, 0, 1)));
    ExpectColor(At({967, 960}), Color(1, 1, 0, 1));
    ExpectColor(At({980, 960}), kBackground);

    outline.SetEnabled(false);
    // A new capture is needed, since the pixels read so far belong to the frame drawn before the
    // outline was disabled.
    screenshot.Capture(world);
    ExpectColor(At({967, 960}), kBackground);
}

TEST_F(SoftwareRenderTest, OutlineCoversTheChildrenOfItsModel) {
    TopDownCamera();
    auto& model = world.CreateObject("Model");
    // The parent has an outline but no renderer, so the colour can only show if the outline takes
    // in its children's meshes. The width is left at its default, which must reach the sample 2.6
    // pixels beyond the corner.
    model.AddComponent<Engine::Outline>().SetColor(Color(0, 1, 1, 1));
    auto& part = world.CreateObject("Part", &model);
    part.AddComponent<Engine::MeshRenderer>(Models::HexPrism::Build(), Material(Color(1, 0, 0, 1)));
    screenshot.Capture(world);
    ExpectColor(At({965, 960}), Color(0, 1, 1, 1));
}

TEST_F(SoftwareRenderTest, ParticlesAreDrawnAsQuadsInTheirColour) {
    TopDownCamera();
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    auto& effect = world.CreateObject("Effect");
    effect.GetTransform().SetPosition({0, 5, 0});
    Engine::ParticleSettings settings;
    settings.bursts = {{0.0f, 1}};
    // Without speed or gravity the particle stays at the emitter, and equal start and end values
    // make its look independent of its age.
    settings.speedMin = settings.speedMax = 0.0f;
    settings.gravity = glm::vec3(0.0f);
    settings.startSize = settings.endSize = 4.0f;
    settings.startColor = settings.endColor = Color(1, 1, 1, 1);
    effect.AddComponent<Engine::ParticleSystem>(settings).Play();
    screenshot.Capture(world);
    // A size of 4 is the full width, so the quad reaches 2 units each way. A sample at 1.5 units
    // hits it and one at 2.5 shows the hex beneath. The particle's white is not shaded.
    ExpectColor(At({540 + 1.5f * 48, 960}), Color(1, 1, 1, 1));
    ExpectColor(At({540 + 2.5f * 48, 960}), Lit(Color(1, 0, 0, 1)));
}

// Opaque and see-through triangles go to SDL in separate runs; the painter's order still holds
// across them. A half-transparent hex lies over the far hex and under the near one.
TEST_F(SoftwareRenderTest, SeeThroughFacesBlendOverWhatIsBehindAndUnderWhatIsNearer) {
    TopDownCamera();
    Hex({-6, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    Hex({0, 5, 0}, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.5f));
    Hex({12, 10, 0}, Color(0, 0, 1, 1), Color(0, 0, 1, 1));  // its west corner is at x = 3.2
    screenshot.Capture(world);
    const Color under = Lit(Color(1, 0, 0, 1));
    // At x = -1 the red hex, which reaches east to 2.8, lies under the see-through one, and the
    // blue one has not begun. Half of the red plus half of full white is expected, for example 0.6
    // under white gives 0.8.
    ExpectColor(At({540 - 1.0f * 48, 960 + 0.5f * 48}), (under + Color(1.0f)) * 0.5f);
    // At x = 5 the see-through hex and the blue one overlap. Pure blue shows that the nearer
    // opaque face was painted last; the other order would have lightened it.
    ExpectColor(At({540 + 5.0f * 48, 960}), Lit(Color(0, 0, 1, 1)));
}

// Draws nothing; it only records the calls and the SDL renderer it was handed.
class FillPainter : public Engine::OverlayPainter {
public:
    void Paint(Engine::World&, SDL_Renderer* renderer) override {
        target = renderer;
        ++calls;
    }
    SDL_Renderer* target = nullptr;
    int calls = 0;
};

TEST_F(SoftwareRenderTest, OverlayPainterRunsOncePerFrameAfterTheScene) {
    TopDownCamera();
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    FillPainter painter;
    screenshot.Renderer().SetOverlayPainter(&painter);
    // With a renderer attached, each Step also draws a frame, so two steps must give exactly two
    // calls.
    world.SetRenderer(&screenshot.Renderer());
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(painter.calls, 2);
    EXPECT_NE(painter.target, nullptr);
    // The fixture declares the screenshot after the world, so it is destroyed first. Detaching
    // here keeps the world from holding a pointer to a renderer that is gone.
    world.SetRenderer(nullptr);
}

TEST_F(SoftwareRenderTest, WithoutACameraOnlyTheBackgroundIsDrawn) {
    // The hex would cover the centre if some default view were used in place of a camera.
    Hex({0, 0, 0}, Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    screenshot.Capture(world);
    ExpectColor(At({540, 960}), kBackground);
}

// A landscape output keeps the portrait canvas whole and centred; the bands beside it show the
// background colour and its lattice of lighter cells, never black.
TEST(ScreenshotTest, LandscapeOutputCentresTheCanvasAndFillsTheBandsWithTheBackground) {
    Engine::World world;
    Engine::HeadlessScreenshot screenshot(1600, 900);
    const Color background{0.12f, 0.16f, 0.22f, 1.0f};
    screenshot.Renderer().SetClearColor(background);
    screenshot.Capture(world);
    // The canvas takes the full height: 900 * 1080 / 1920 is 506 in whole pixels, which leaves a
    // band of (1600 - 506) / 2 = 547 on each side. The six columns sampled below are 3, 273 and
    // 517 on the left and 1083, 1327 and 1596 on the right.
    const int canvasWidth = 900 * Engine::LogicalScreen::Width / Engine::LogicalScreen::Height;
    const int band = (1600 - canvasWidth) / 2;
    int lighter = 0, black = 0;
    for (int y = 0; y < 900; y += 7)
        for (int x : {3, band / 2, band - 30, 1600 - band + 30, 1600 - band / 2, 1596}) {
            const Color seen = screenshot.OutputPixel(x, y);
            black += seen.r + seen.g + seen.b < 0.05f;
            // The margin is about one 8-bit step. The background's red of 0.12 is stored as 31 /
            // 255 = 0.1216, only 0.0016 above, so plain background is not counted as a lighter
            // cell.
            lighter += seen.r > background.r + 0.004f;
            EXPECT_GE(seen.r, background.r - 0.01f) << "at " << x << ", " << y;
        }
    EXPECT_EQ(black, 0);
    EXPECT_GT(lighter, 0) << "the bands show their cells";
    // The middle of the picture is read twice, first in output pixels and then in canvas
    // coordinates; both must land inside the canvas, which has no lattice at that point.
    ExpectColor(screenshot.OutputPixel(800, 450), background);
    ExpectColor(screenshot.PixelAt({540.0f, 960.0f}), background);
}

TEST(ScreenshotTest, RefusesASizeThatIsNotPositive) {
    EXPECT_THROW(Engine::HeadlessScreenshot(0, 1920), std::invalid_argument);
    EXPECT_THROW(Engine::HeadlessScreenshot(1080, -1), std::invalid_argument);
}

TEST(ScreenshotTest, WritesAPngAndNamesAPathItCannotWrite) {
    Engine::World world;
    Engine::HeadlessScreenshot screenshot(108, 192);
    screenshot.Capture(world);
    // The process id keeps test runs going on at the same time out of each other's folder, which
    // the count of entries below depends on.
    auto directory = std::filesystem::temp_directory_path() / ("hexclash-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    auto file = directory / "shot.png";
    screenshot.WritePng(file);
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file starts with an 8-byte signature whose second to fourth bytes spell the format's
    // name.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Exactly one entry may exist, so a temporary file left beside the picture would fail the
    // check.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), std::filesystem::directory_iterator()), 1)
        << "only the picture is left in its folder";

    auto missing = directory / "no-such-dir" / "shot.png";
    try {
        screenshot.WritePng(missing);
        // Reached only when nothing was thrown. The failure is not fatal, so the folder is still
        // removed below.
        ADD_FAILURE() << "writing into a missing directory succeeded";
    } catch (const std::runtime_error& error) {
        // The message has to contain the full path, so that whoever reads the error knows which
        // file could not be written.
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
