// Anchored layout of user-interface elements on the 1080 x 1920 logical screen, image fill
// clamping and gradient evaluation.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks screen rectangles, image fill and gradient colours against numbers worked out by hand.
// The layout tests share a fixture whose World holds one Canvas object; elements hang under it or
// under each other, and an element's ScreenRect combines its own layout with its parents'. A
// rectangle is a top-left position and a size, with y growing down the screen. The image and
// gradient tests use no canvas.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.position.x, expected.position.x);
    EXPECT_FLOAT_EQ(actual.position.y, expected.position.y);
    EXPECT_FLOAT_EQ(actual.size.x, expected.size.x);
    EXPECT_FLOAT_EQ(actual.size.y, expected.size.y);
}

void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

class UiLayoutTest : public ::testing::Test {
protected:
    // The braces the tests pass as a layout read: anchor min, anchor max, pivot, anchored
    // position, size delta. Without a parent the element goes directly under the canvas.
    Engine::RectTransform& AddElement(const Engine::RectTransform::Layout& layout,
                                      Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = world.CreateObject("Element", parent ? parent : &canvas);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetLayout(layout);
        return rect;
    }

    Engine::World world;
    // Must stay declared after world: members are initialised in declaration order, and this
    // initialiser already creates an object in it.
    Engine::GameObject& canvas = [this]() -> Engine::GameObject& {
        Engine::GameObject& object = world.CreateObject("Canvas");
        object.AddComponent<Engine::Canvas>();
        return object;
    }();
};

}  // namespace

TEST_F(UiLayoutTest, AnchorsPivotPositionAndSizeGiveTheScreenRect) {
    struct Case {
        const char* name;
        Engine::RectTransform::Layout layout;
        Engine::Rect expected;
    };
    // The size is the anchor span times the parent's size plus the size delta. For the raised
    // bottom bar the width is 1080 - 40 = 1040 and the pivot sits at (540, 1920 - 50), so the
    // top-left corner is (540 - 520, 1870 - 200) = (20, 1670).
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {{440, 910}, {200, 100}}},
        {"top-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {{10, 20}, {100, 50}}},
        {"bottom-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}}, {{970, 1810}, {100, 100}}},
        {"stretched over the screen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{0, 0}, {1080, 1920}}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}}, {{50, 100}, {980, 1720}}},
        {"top bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}}, {{0, 0}, {1080, 150}}},
        {"bottom bar raised", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-40, 200}}, {{20, 1670}, {1040, 200}}},
        {"pivot off centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {0, 0}, {400, 100}}, {{440, 860}, {400, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(AddElement(c.layout).ScreenRect(), c.expected);
    }
}

TEST_F(UiLayoutTest, ChildrenAreLaidOutInTheirParentsRect) {
    auto& panel = AddElement({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    ExpectRect(panel.ScreenRect(), {{340, 760}, {400, 400}});

    auto& corner = AddElement({{1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100}}, &panel.GetGameObject());
    ExpectRect(corner.ScreenRect(), {{640, 760}, {100, 100}});
    // The anchors span the panel, so a delta of -20 leaves 380 of its 400, and the centred pivot
    // makes that a margin of 10 on each side.
    auto& fill = AddElement({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, &panel.GetGameObject());
    ExpectRect(fill.ScreenRect(), {{350, 770}, {380, 380}});

    // A plain object in between passes the panel's rect through.
    Engine::GameObject& group = world.CreateObject("Group", &panel.GetGameObject());
    // The panel's bottom-left corner is (340, 1160). The offset leads to (345, 1155), and the
    // pivot on the element's bottom edge puts its top at 1145.
    auto& inGroup = AddElement({{0, 1}, {0, 1}, {0, 1}, {5, -5}, {10, 10}}, &group);
    ExpectRect(inGroup.ScreenRect(), {{345, 1145}, {10, 10}});
}

TEST_F(UiLayoutTest, TheTransformHoldsThePivotOnTheScreen) {
    auto& rect = AddElement({{0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50}});
    EXPECT_FLOAT_EQ(rect.GetTransform().Position().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.GetTransform().Position().y, 200.0f);

    // Moving the object (as a position tween does) moves the element.
    rect.GetTransform().SetPosition({300, 400, 0});
    ExpectRect(rect.ScreenRect(), {{300, 400}, {50, 50}});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(300, 400));

    // Scaling grows the element around its pivot.
    rect.SetPivot({0.5f, 0.5f});
    rect.GetTransform().SetLocalScale({2, 2, 1});
    // The new pivot still lies at (300, 400), so the doubled size of 100 reaches 50 to each side
    // of it.
    ExpectRect(rect.ScreenRect(), {{250, 350}, {100, 100}});
}

TEST_F(UiLayoutTest, ChangingAnchorsPivotOrSizeKeepsTheAnchoredPosition) {
    auto& rect = AddElement({{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    rect.SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
    rect.SetPivot({1, 1});
    rect.SetSize({300, 60});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, 20));
    ExpectRect(rect.ScreenRect(), {{1080 + 10 - 300, 1920 + 20 - 60}, {300, 60}});

    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetSize({500, 60});
    // Stretched x anchors already give 1080, so a width of 500 is stored as -580; the y anchors
    // coincide, so the height is stored unchanged.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(500 - 1080, 60));
    EXPECT_EQ(rect.Size(), glm::vec2(500, 60));
}

TEST(UiImageTest, FillAmountIsClampedToZeroToOne) {
    Engine::World world;
    auto& image = world.CreateObject("Bar").AddComponent<Engine::Image>();
    EXPECT_EQ(image.FillAmount(), 1.0f);
    // NaN fails every ordered comparison, so a plain clamp could let it through; here it must end
    // as 0.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {-0.5f, 0.0f},
        {1.5f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::nanf(""), 0.0f},
    };
    for (auto [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept) << given;
    }
}

TEST(UiGradientTest, EvaluateBlendsBetweenTheNearestKeys) {
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 0};
    const Engine::Gradient gradient({{red, 0.0f}, {green, 0.5f}, {blue, 1.0f}});
    struct Case {
        float t;
        Engine::Color expected;
    };
    // At 0.75, halfway from green to blue, alpha is blended like the colours: (1 + 0) / 2 = 0.5.
    // Outside the keys the nearest end key holds.
    const Case cases[] = {
        {0.0f, red},   {0.25f, {0.5f, 0.5f, 0, 1}},
        {0.5f, green}, {0.75f, {0, 0.5f, 0.5f, 0.5f}},
        {1.0f, blue},  {-1.0f, red},
        {2.0f, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(gradient.Evaluate(c.t), c.expected);
    }
}

TEST(UiGradientTest, SpecialKeyListsEvaluateSensibly) {
    const Engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    ExpectColor(Engine::Gradient().Evaluate(0.3f), Engine::Color(1.0f));        // new: white
    ExpectColor(Engine::Gradient({{red, 0.4f}}).Evaluate(0.9f), red);           // one key
    // The keys have to be put in order of position first: a quarter of the way from red to blue
    // keeps 0.75 of red.
    ExpectColor(Engine::Gradient({{blue, 1.0f}, {red, 0.0f}}).Evaluate(0.25f),  // unsorted
                {0.75f, 0, 0.25f, 1});
    // Two keys at one position leave no span to blend over: the first one listed holds at 0.5
    // itself, the second from just after it.
    ExpectColor(Engine::Gradient({{red, 0.5f}, {blue, 0.5f}}).Evaluate(0.5f), red);  // a step
    ExpectColor(Engine::Gradient({{red, 0.5f}, {blue, 0.5f}}).Evaluate(0.51f), blue);
}
