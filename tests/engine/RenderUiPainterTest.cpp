// The UI painter on the software renderer: shapes and their fills, the two-colour gradient,
// button feedback, draw order, turned elements, shapes drawn from their cached textures, texts and
// their cache, and a missing font.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {

using Engine::Color;

// Three steps of an 8-bit channel, which leaves room for rounding in blending and in the
// conversion to pixels.
constexpr float kTolerance = 3.0f / 255.0f;
const Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
const Color kPaint{0.2f, 0.6f, 0.9f, 1.0f};
// Every shape below is drawn in this square.
constexpr glm::vec2 kTopLeft{340.0f, 760.0f};
constexpr glm::vec2 kSize{400.0f, 400.0f};
// Works out to (540, 960) in logical units, the point the turned bar below also uses as its pivot.
constexpr glm::vec2 kCentre = kTopLeft + kSize * 0.5f;

// Alpha is left out of the comparison: only the colour that ends up on the screen counts.
bool Near(Color actual, Color expected) {
    return std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
           std::abs(actual.b - expected.b) <= kTolerance;
}

// Member order matters here: the canvas object and its component live in the world, so the world
// is declared first. The painter comes last and is therefore destroyed before the screenshot whose
// renderer points to it.
class UiPainterTest : public ::testing::Test {
protected:
    UiPainterTest() : UiPainterTest(Engine::FontCache::DefaultFontPath()) {}
    // Takes the font path so that a derived fixture can start with a font that does not exist. The
    // log is captured from the start, before a frame is drawn, so a test can count the lines that
    // drawing produces.
    explicit UiPainterTest(const std::filesystem::path& font) : painter(font) {
        world.GetLogger().SetEcho(false);
        world.GetLogger().StartCapture();
        screenshot.Renderer().SetClearColor(kBackground);
        screenshot.Renderer().SetOverlayPainter(&painter);
    }
    // Runs before the members are destroyed, so the renderer lets go of the painter while both
    // still exist.
    ~UiPainterTest() override { screenshot.Renderer().SetOverlayPainter(nullptr); }

    // The third pair of the layout is the pivot; at zero it makes topLeft the element's own
    // corner, and a rotation turns the element around that corner. Without a parent the element
    // goes under the shared canvas, where siblings created later are drawn on top.
    Engine::GameObject& Element(const char* name, glm::vec2 topLeft = kTopLeft, glm::vec2 size = kSize,
                                Engine::GameObject* parent = nullptr) {
        auto& object = world.CreateObject(name, parent ? parent : &canvasObject);
        object.AddComponent<Engine::RectTransform>().SetLayout({{0, 0}, {0, 0}, {0, 0}, topLeft, size});
        return object;
    }
    Engine::Image& AddImage(const char* name, Color color = kPaint, glm::vec2 topLeft = kTopLeft,
                            glm::vec2 size = kSize) {
        auto& image = Element(name, topLeft, size).AddComponent<Engine::Image>();
        image.SetColor(color);
        return image;
    }
    // Draws a whole new frame for each sample, so every call also counts as a frame for the shape
    // and text caches. Tests that depend on the number of frames have to count these calls too, or
    // capture once and read PixelAt directly.
    Color At(glm::vec2 point) {
        screenshot.Capture(world);
        return screenshot.PixelAt(point);
    }

    Engine::World world;
    Engine::GameObject& canvasObject = world.CreateObject("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::HeadlessScreenshot screenshot{540, 960};
    Engine::SdlUiPainter painter;
};

// Offsets are in logical units with y pointing down, so {0, -190} lies 10 units below the top edge
// of the 400-unit square.
struct ShapeCase {
    const char* name;
    Engine::ImageShape shape;
    Engine::FillMethod fill;
    float amount;
    std::vector<glm::vec2> painted;  // offsets from the square's centre
    std::vector<glm::vec2> empty;
};

// UiPainterTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UiShapeTest : public UiPainterTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(UiShapeTest, PaintsInsideTheShapeAndItsFillOnly) {
    const ShapeCase& c = GetParam();
    auto& image = AddImage("Shape");
    image.SetShape(c.shape);
    // Set for every shape, though not every shape uses it: the Rect case expects its corner at
    // {-190, -190} to be painted in spite of the radius.
    image.SetCornerRadius(100.0f);
    image.SetFillMethod(c.fill);
    image.SetFillAmount(c.amount);
    // Each point is sampled from a frame of its own, so the later points of a case may come from a
    // cached texture instead of triangles.
    for (glm::vec2 offset : c.painted)
        EXPECT_TRUE(Near(At(kCentre + offset), kPaint)) << "painted at " << offset.x << ", " << offset.y;
    for (glm::vec2 offset : c.empty)
        EXPECT_TRUE(Near(At(kCentre + offset), kBackground)) << "empty at " << offset.x << ", " << offset.y;
}

using Engine::FillMethod;
using Engine::ImageShape;
// The points sit close to the edges they test. With radius 100 a rounded corner is centred at
// {-100, -100}, and {-192, -192} is about 130 away from that, so it is cut off. The circle has
// radius 200, and {-180, -180} is about 255 from its centre. The hexagon must be stretched to the
// square's height: a regular one 400 wide would reach only about 173 up, short of {0, -190}. A
// radial fill of a Rect reaches into the corners, as {-190, 190} shows.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UiShapeTest,
    ::testing::Values(ShapeCase{"Rect",
                                ImageShape::Rect,
                                FillMethod::Horizontal,
                                1.0f,
                                {{0, 0}, {-190, -190}, {190, 190}},
                                {{-210, 0}, {0, 210}}},
                      ShapeCase{"RoundedCutsItsCorners",
                                ImageShape::Rounded,
                                FillMethod::Horizontal,
                                1.0f,
                                {{0, 0}, {-190, 0}, {0, -190}},
                                {{-192, -192}, {192, 192}}},
                      ShapeCase{"CircleInTheSquare",
                                ImageShape::Circle,
                                FillMethod::Horizontal,
                                1.0f,
                                {{0, 0}, {0, -190}, {190, 0}},
                                {{-180, -180}, {180, 180}}},
                      ShapeCase{"HexagonFlatTopInTheSquare",
                                ImageShape::Hexagon,
                                FillMethod::Horizontal,
                                1.0f,
                                {{0, 0}, {190, 0}, {-190, 0}, {0, -190}, {90, 190}},
                                {{150, -180}, {-150, 180}}},
                      ShapeCase{"HorizontalHalfFromTheLeft",
                                ImageShape::Rect,
                                FillMethod::Horizontal,
                                0.5f,
                                {{-150, 0}, {-10, 150}},
                                {{10, 0}, {150, -150}}},
                      ShapeCase{"RadialQuarterClockwiseFromTheTop",
                                ImageShape::Circle,
                                FillMethod::Radial,
                                0.25f,
                                {{60, -120}, {120, -60}},
                                {{-60, -120}, {60, 120}, {-120, 60}}},
                      ShapeCase{"RadialThreeQuartersOfARect",
                                ImageShape::Rect,
                                FillMethod::Radial,
                                0.75f,
                                {{150, -150}, {150, 150}, {-150, 150}, {-190, 190}},
                                {{-150, -150}, {-50, -190}}},
                      ShapeCase{"EmptyFillDrawsNothing", ImageShape::Rect, FillMethod::Horizontal, 0.0f, {}, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two colours are mixed first and then multiplied by the image colour: halfway between red and
// blue is {0.5, 0, 0.5}, and the image's blue of 0.5 turns that into {0.5, 0, 0.25}. Samples 2
// units from an end are only 0.5% into the gradient, which is within the tolerance.
TEST_F(UiPainterTest, GradientRunsFromTheFirstColourToTheSecondTimesTheImageColour) {
    auto& image = AddImage("Bar", Color{1.0f, 1.0f, 0.5f, 1.0f});
    auto& gradient = image.GetGameObject().AddComponent<Engine::UiGradient>();
    gradient.SetColor1({1, 0, 0, 1});
    gradient.SetColor2({0, 0, 1, 1});
    EXPECT_TRUE(Near(At(kTopLeft + glm::vec2(2, 200)), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(kTopLeft + glm::vec2(398, 200)), {0, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(At(kCentre), {0.5f, 0, 0.25f, 1}));

    gradient.SetDirection(Engine::GradientDirection::Vertical);
    EXPECT_TRUE(Near(At(kTopLeft + glm::vec2(200, 2)), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At(kTopLeft + glm::vec2(200, 398)), {0, 0, 0.5f, 1}));

    // A disabled gradient leaves the image with its plain colour.
    gradient.SetEnabled(false);
    EXPECT_TRUE(Near(At(kCentre), {1.0f, 1.0f, 0.5f, 1}));
}

TEST_F(UiPainterTest, ButtonIsDarkerWhilePressedAndFadedWhileNotInteractable) {
    const Color white{1.0f};
    auto& image = AddImage("Button", white);
    auto& button = image.GetGameObject().AddComponent<Engine::Button>();
    EXPECT_TRUE(Near(At(kCentre), white));

    button.Press();
    const float pressed = Engine::SdlUiPainter::PressedShade;
    EXPECT_TRUE(Near(At(kCentre), {pressed, pressed, pressed, 1}));

    // The test does not release the button first, yet the expected colour contains no
    // PressedShade: the disabled look has to win over the pressed one.
    button.SetInteractable(false);
    const Color tint = Engine::SdlUiPainter::DisabledTint;
    EXPECT_TRUE(Near(At(kCentre), Color(glm::vec3(tint) * tint.a, 1.0f)));  // half see-through over black
}

TEST_F(UiPainterTest, LaterElementsAndHigherCanvasesAreOnTopAndInactiveOnesAreNotDrawn) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    AddImage("Under", red);
    auto& over = AddImage("Over", green);
    EXPECT_TRUE(Near(At(kCentre), green));

    over.GetGameObject().SetActive(false);
    EXPECT_TRUE(Near(At(kCentre), red));

    // The new canvas is created last and would cover the first if creation order decided. Raising
    // the first canvas to 10, above 5, must bring its red image back on top.
    auto& topObject = world.CreateObject("Top canvas");
    topObject.AddComponent<Engine::Canvas>().SetSortOrder(5);
    Element("On top", kTopLeft, kSize, &topObject).AddComponent<Engine::Image>().SetColor(blue);
    canvas.SetSortOrder(10);
    EXPECT_TRUE(Near(At(kCentre), red));
}

TEST_F(UiPainterTest, TurnedElementIsDrawnTurnedAroundItsPivot) {
    auto& bar = AddImage("Blade", kPaint, {340, 940}, {400, 40});
    // Replaces the corner layout with a centred pivot, so the bar spans x 340 to 740 and y 940 to
    // 980. Turned by 90 degrees around (540, 960) it spans x 520 to 560 and y 760 to 1160, which
    // swaps the results at the two outer points.
    bar.GetComponent<Engine::RectTransform>()->SetLayout({{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {400, 40}});
    EXPECT_TRUE(Near(At({540, 960}), kPaint));
    EXPECT_TRUE(Near(At({540, 800}), kBackground));

    bar.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(Near(At({540, 800}), kPaint));
    EXPECT_TRUE(Near(At({700, 960}), kBackground));
}

// A shape drawn from its cached texture over something already drawn, against the same shape
// drawn from triangles: translucent, graded, cut by its fill, turned, and partly off the screen.
struct CachedShapeCase {
    const char* name;
    ImageShape shape;
    Color color;
    float fillAmount;
    glm::vec2 topLeft;
    float rollDegrees;
    bool gradient;
};

class UiCachedShapeTest : public UiPainterTest, public ::testing::WithParamInterface<CachedShapeCase> {};

TEST_P(UiCachedShapeTest, DrawsTheSamePixelsAsItsTriangles) {
    const CachedShapeCase& c = GetParam();
    AddImage("Under", {0.9f, 0.3f, 0.1f, 1.0f}, kTopLeft + glm::vec2(100.0f), kSize * 0.5f);
    // The fractional size and positions make edges fall between device pixels, where a texture
    // drawn with a slight shift would show.
    auto& image = AddImage("Shape", c.color, c.topLeft, {233.3f, 121.7f});
    image.SetShape(c.shape);
    image.SetCornerRadius(40.0f);
    image.SetFillAmount(c.fillAmount);
    image.GetTransform().SetRotation(glm::angleAxis(glm::radians(c.rollDegrees), glm::vec3(0, 0, 1)));
    if (c.gradient) image.GetGameObject().AddComponent<Engine::UiGradient>().SetColor2({0.2f, 1.0f, 0.4f, 1.0f});
    // This has to be the first frame of the test: nothing is cached yet, so its pixels come from
    // triangles and serve as the reference.
    screenshot.Capture(world);
    const std::vector<uint32_t> fromTriangles = screenshot.Pixels();
    // Two more unchanged frames let both images, "Under" and "Shape", move into the cache. The
    // comparison is then exact, without the tolerance used elsewhere.
    screenshot.Capture(world);
    screenshot.Capture(world);
    EXPECT_EQ(painter.Shapes().CachedTextures(), 2u);
    EXPECT_TRUE(screenshot.Pixels() == fromTriangles);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, UiCachedShapeTest,
    ::testing::Values(
        CachedShapeCase{
            "TranslucentCircle", ImageShape::Circle, {0.2f, 0.6f, 0.9f, 0.6f}, 1.0f, {401.3f, 807.9f}, 0, false},
        CachedShapeCase{"GradedBarPartlyFilled", ImageShape::Rounded, {1, 1, 1, 1}, 0.62f, {395.5f, 830.25f}, 0, true},
        CachedShapeCase{"TurnedRect", ImageShape::Rect, {0.2f, 0.6f, 0.9f, 0.8f}, 1.0f, {380.7f, 800.1f}, 33, false},
        CachedShapeCase{"RadialSweep", ImageShape::Circle, {0.2f, 0.6f, 0.9f, 1.0f}, 0.4f, {420.0f, 780.5f}, 0, false},
        CachedShapeCase{
            "PartlyOffTheTopLeft", ImageShape::Rounded, {0.2f, 0.6f, 0.9f, 0.7f}, 1.0f, {-101.3f, -57.6f}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one shape through the cache: changing, standing still, moved, then hidden. The expected
// counts depend on the exact number of frames drawn between the steps.
TEST_F(UiPainterTest, OnlyShapesThatStayTheSameAreCachedAndUnusedOnesAreDropped) {
    auto& ring = AddImage("Ring");
    ring.SetShape(ImageShape::Circle);
    ring.SetFillMethod(FillMethod::Radial);
    for (int frame = 0; frame < 10; ++frame) {
        ring.SetFillAmount(0.5f + 0.01f * static_cast<float>(frame));
        screenshot.Capture(world);
    }
    EXPECT_EQ(painter.Shapes().CachedTextures(), 0u) << "a shape changing every frame is drawn as triangles";
    // This sample draws the first frame in which the fill stays at 0.59, so together with the
    // capture below the ring has been repeated twice. The point lies a quarter turn from the top,
    // well within the filled part.
    EXPECT_TRUE(Near(At(kCentre + glm::vec2(100, 0)), kPaint));

    screenshot.Capture(world);
    EXPECT_EQ(painter.Shapes().CachedTextures(), 1u) << "cached once it stayed the same for a frame";
    // Two logical units are one device pixel on this half-size surface: the same pixels, moved.
    ring.GetComponent<Engine::RectTransform>()->SetLayout({{0, 0}, {0, 0}, {0, 0}, kTopLeft + glm::vec2(2, 4), kSize});
    EXPECT_TRUE(Near(At(kCentre + glm::vec2(102, 4)), kPaint));
    EXPECT_EQ(painter.Shapes().CachedTextures(), 1u);

    // The loop draws FramesKept + 1 frames without the ring, one more than an unused texture is
    // kept.
    ring.SetEnabled(false);
    for (int frame = 0; frame <= Engine::UiShapeCache::FramesKept; ++frame) screenshot.Capture(world);
    EXPECT_EQ(painter.Shapes().CachedTextures(), 0u);
}

// The brightest pixel of a horizontal line through a rectangle.
float BrightestOnLine(Engine::HeadlessScreenshot& shot, glm::vec2 from, float length) {
    // Reads the last captured frame and draws none itself, so the caller has to capture first.
    // Only green is looked at, which suits the green text of these tests, and a step of 2 logical
    // units is one device pixel. A maximum is used because a single point could fall into a gap
    // between strokes.
    float brightest = 0.0f;
    for (float x = 0; x < length; x += 2.0f) brightest = std::max(brightest, shot.PixelAt(from + glm::vec2(x, 0)).g);
    return brightest;
}

TEST_F(UiPainterTest, TextIsDrawnInItsColourInsideItsAlignedRect) {
    auto& text = Element("Label").AddComponent<Engine::Text>();
    text.SetText("8888");
    text.SetFontSize(120);
    text.SetColor({0, 1, 0, 1});
    text.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    screenshot.Capture(world);
    // The three lines together pin down the alignment: something bright in the left half, nothing
    // in the last 100 units, and nothing near the top of the rectangle.
    EXPECT_GT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(0, 200), 200), 0.9f);
    EXPECT_LT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(300, 200), 100), 0.1f);  // left-aligned
    EXPECT_LT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(0, 20), 400), 0.1f);     // middle

    text.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
    screenshot.Capture(world);
    EXPECT_GT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(200, 200), 200), 0.9f);
    EXPECT_LT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(0, 200), 100), 0.1f);
}

TEST_F(UiPainterTest, TextTexturesAreReusedAndThoseNoLongerShownAreDropped) {
    auto& text = Element("Counter").AddComponent<Engine::Text>();
    text.SetText("12");
    for (int frame = 0; frame < 3; ++frame) screenshot.Capture(world);
    EXPECT_EQ(painter.Fonts().CachedTextures(), 1u);

    // The texture of the old colour was in use a frame ago and is still kept, so the count rises
    // to two instead of staying at one.
    text.SetColor({1, 0, 0, 1});
    screenshot.Capture(world);
    EXPECT_EQ(painter.Fonts().CachedTextures(), 2u);  // colour is part of the key

    // Every frame shows a new number and so needs a new texture. Running for twice FramesKept
    // gives the early ones time to expire; what may remain is one texture for each frame kept plus
    // the current one.
    for (int frame = 0; frame < Engine::FontCache::FramesKept * 2; ++frame) {
        text.SetText(std::to_string(frame));
        screenshot.Capture(world);
    }
    EXPECT_LE(painter.Fonts().CachedTextures(), static_cast<size_t>(Engine::FontCache::FramesKept) + 1);
}

class UiPainterMissingFontTest : public UiPainterTest {
protected:
    UiPainterMissingFontTest() : UiPainterTest("/nonexistent/fonts/Missing.ttf") {}
};

TEST_F(UiPainterMissingFontTest, LogsOneLineDrawsNoTextAndStillDrawsImages) {
    auto& label = Element("Label", kTopLeft, kSize).AddComponent<Engine::Text>();
    label.SetText("hello");
    label.SetColor({0, 1, 0, 1});
    // Placed away from the label, because the green part of kPaint, 0.6, would otherwise fail the
    // check that no text was drawn.
    AddImage("Beside", kPaint, {0, 0}, {100, 100});
    // Several frames, so that an error logged on each attempt to draw the label would show up as
    // more than one line.
    for (int frame = 0; frame < 5; ++frame) screenshot.Capture(world);

    int lines = 0;
    // Only errors that name the font path are counted, so other log output does not affect the
    // result.
    for (const auto& line : world.GetLogger().Captured())
        lines += line.level == Engine::LogLevel::Error &&
                 line.text.find("/nonexistent/fonts/Missing.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(painter.Fonts().FontMissing());
    EXPECT_LT(BrightestOnLine(screenshot, kTopLeft + glm::vec2(0, 200), 400), 0.1f);
    EXPECT_TRUE(Near(screenshot.PixelAt({50, 50}), kPaint));
}

}  // namespace
