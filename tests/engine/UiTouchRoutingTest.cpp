// Touches on the user interface: clicks on buttons, the over-UI mark that keeps a touch from
// the world, the topmost element taking a touch, and the draw order it follows.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// Builds small interfaces in a live world, feeds them fingers and checks who receives them. The
// fixture owns the world and one canvas; its helpers add elements there, queue a touch phase and
// step a frame, so a test reads results after the input has gone through the world's step.
// Outcomes show as counters raised by click listeners, a button's pressed state and the over-UI
// mark on a touch. Two parameterized suites reuse the fixture for variations of one scenario,
// while the keyboard test hands key names straight to the UI system.
constexpr glm::vec2 kInside{540, 960};  // centre of the button below
// A default button spans x 390 to 690 and y 900 to 1020 around kInside, so this point misses it on
// both axes.
constexpr glm::vec2 kOutside{100, 100};

class UiTouchRoutingTest : public ::testing::Test {
protected:
    Engine::GameObject& AddElement(const char* name, glm::vec2 center, glm::vec2 size,
                                   Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = world.CreateObject(name, parent ? parent : &canvasObject);
        // Both anchors sit on the parent's zero corner and the pivot is the middle, so `center` is
        // measured from that corner, not from the parent's middle: {150, 60} inside a 300 by 120
        // button is the button's own centre.
        object.AddComponent<Engine::RectTransform>().SetLayout({{0, 0}, {0, 0}, {0.5f, 0.5f}, center, size});
        return object;
    }
    Engine::Button& AddButton(const char* name, int* clicks, glm::vec2 center = kInside, glm::vec2 size = {300, 120}) {
        auto& button = AddElement(name, center, size).AddComponent<Engine::Button>();
        // The listener keeps the raw pointer, so the counter must stay alive through the last
        // frame that can click. The tests use a local and step no frame after it goes.
        button.Click.Add(this, [clicks] { ++*clicks; });
        return button;
    }

    // One frame with a finger going down, one with it coming up.
    void Tap(glm::vec2 down, glm::vec2 up, int finger = 0) {
        // Press and release each get their own step, so the button is seen held for a frame before
        // the finger lifts.
        Press(down, finger);
        Release(up, finger);
    }
    void Press(glm::vec2 at, int finger = 0) {
        world.GetInput().QueueTouch(finger, Engine::TouchPhase::Began, at);
        world.Step(1.0f / 60.0f);
    }
    void Release(glm::vec2 at, int finger = 0) {
        world.GetInput().QueueTouch(finger, Engine::TouchPhase::Ended, at);
        world.Step(1.0f / 60.0f);
    }
    // Gives the mark of the finger's touch as it stands after the last step. A missing touch is
    // reported as a failure of its own, so the `false` returned for it cannot let an EXPECT_FALSE
    // pass unnoticed.
    bool OverUi(int finger = 0) {
        const Engine::InputSystem& input = world.GetInput();
        for (int i = 0; i < input.TouchCount(); ++i)
            if (input.GetTouch(i).fingerId == finger) return input.GetTouch(i).overUi;
        ADD_FAILURE() << "no touch for finger " << finger;
        return false;
    }

    // Declaration order matters for these three: members are initialized top to bottom, the canvas
    // object is created in the world, and the canvas component is added to that object.
    Engine::World world;
    Engine::GameObject& canvasObject = world.CreateObject("Canvas");
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
};

}  // namespace

struct ClickCase {
    const char* name;
    glm::vec2 down, up;
    // A plain function pointer, so the lambdas in the cases cannot capture; what they change comes
    // in as arguments. It runs once the button exists and before the finger goes down.
    void (*setUp)(Engine::Button&, Engine::Canvas&);
    int clicks;
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class UiClickTest : public UiTouchRoutingTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(UiClickTest, ClicksOnlyOnPressAndReleaseOverAnInteractableButton) {
    int clicks = 0;
    Engine::Button& button = AddButton("Button", &clicks);
    GetParam().setUp(button, canvas);
    Tap(GetParam().down, GetParam().up);
    EXPECT_EQ(clicks, GetParam().clicks);
    // Holds for each case, whether the press was never taken, was released elsewhere or ended in a
    // click: no button stays held after the finger is up.
    EXPECT_FALSE(button.IsPressed());
}

// The first case lifts at (640, 1000), still within the button's 690 and 1020 limits, so a finger
// may slide between press and release. The cases that switch something off tap the centre, so only
// the switched state can stop the click. The names become part of the test names and must be
// unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiClickTest,
    ::testing::Values(ClickCase{"InsideThenInside", kInside, kInside + glm::vec2(100, 40),
                                [](Engine::Button&, Engine::Canvas&) {}, 1},
                      ClickCase{"ReleasedOutside", kInside, kOutside, [](Engine::Button&, Engine::Canvas&) {}, 0},
                      ClickCase{"PressedOutside", kOutside, kInside, [](Engine::Button&, Engine::Canvas&) {}, 0},
                      ClickCase{"NotInteractable", kInside, kInside,
                                [](Engine::Button& b, Engine::Canvas&) { b.SetInteractable(false); }, 0},
                      ClickCase{"ObjectInactive", kInside, kInside,
                                [](Engine::Button& b, Engine::Canvas&) { b.GetGameObject().SetActive(false); }, 0},
                      ClickCase{
                          "ParentInactive", kInside, kInside,
                          [](Engine::Button& b, Engine::Canvas&) { b.GetGameObject().Parent()->SetActive(false); }, 0},
                      ClickCase{"ButtonDisabled", kInside, kInside,
                                [](Engine::Button& b, Engine::Canvas&) { b.SetEnabled(false); }, 0},
                      ClickCase{"CanvasDisabled", kInside, kInside,
                                [](Engine::Button&, Engine::Canvas& c) { c.SetEnabled(false); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTouchRoutingTest, ATouchOverAButtonIsMarkedOverUiAndOthersAreNot) {
    int clicks = 0;
    Engine::Button& button = AddButton("Button", &clicks);
    Press(kInside, 0);
    EXPECT_TRUE(OverUi(0));
    EXPECT_TRUE(button.IsPressed());
    // Finger 0 is still down and has no new event in this frame, so its mark is checked after a
    // step that did not touch it.
    Press(kOutside, 1);
    EXPECT_FALSE(OverUi(1));
    EXPECT_TRUE(OverUi(0));  // kept for the touch's whole life

    button.SetInteractable(false);  // lets go of the press
    EXPECT_FALSE(button.IsPressed());
    Release(kInside, 0);
    EXPECT_EQ(clicks, 0);
    // Uses a third finger because finger 1 was never lifted.
    Press(kInside, 2);
    EXPECT_FALSE(OverUi(2));  // a button that takes no touches lets them through
}

TEST_F(UiTouchRoutingTest, TheTopmostElementTakesTheTouch) {
    int lower = 0, upper = 0;
    AddButton("Lower", &lower);
    // Shifted by 100, this button spans x 490 to 790 and the lower one 390 to 690, so the tap at x
    // 540 falls in their overlap and only the order can decide.
    Engine::Button& upperButton = AddButton("Upper", &upper, kInside + glm::vec2(100, 0));
    Tap(kInside, kInside);
    EXPECT_EQ(upper, 1);  // the later sibling is drawn on top
    EXPECT_EQ(lower, 0);

    upperButton.SetInteractable(false);
    Tap(kInside, kInside);
    EXPECT_EQ(lower, 1);

    // A panel marked as a touch target blocks the button below it but still keeps the touch
    // from the world.
    AddElement("Blocker", kInside, {50, 50}).AddComponent<Engine::Image>().SetTouchTarget(true);
    // The upper button takes no touches by now, so without the panel this press would reach the
    // lower button, as the tap before it did.
    Press(kInside);
    EXPECT_TRUE(OverUi());
    Release(kInside);
    EXPECT_EQ(lower, 1);
}

TEST_F(UiTouchRoutingTest, ATouchOnAGraphicInsideAButtonClicksTheButton) {
    int clicks = 0;
    Engine::Button& button = AddButton("Button", &clicks);
    // The icon is centred on the button but 600 wide, so it spans x 240 to 840. The tap at x 790
    // is past the button's right edge at 690 and can reach the button only through its child.
    Engine::GameObject& label = AddElement("Icon", {150, 60}, {600, 60}, &button.GetGameObject());
    label.AddComponent<Engine::Image>().SetTouchTarget(true);
    Tap(kInside + glm::vec2(250, 0), kInside + glm::vec2(250, 0));  // on the icon, off the button
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchRoutingTest, AButtonThatTurnsItselfOffIsClickedOnce) {
    int clicks = 0;
    Engine::Button& button = AddButton("Continue", &clicks);
    // Changes the button from inside its own click, while the listeners are being called. The
    // counter added by AddButton must still rise for this first tap, and the second tap must find
    // nothing to press.
    button.Click.Add(
        &button, [&button] { button.SetInteractable(false); }, 1);
    Tap(kInside, kInside);
    Tap(kInside, kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchRoutingTest, DestroyingAPressedButtonIsSafe) {
    int clicks = 0;
    Engine::Button& button = AddButton("Button", &clicks);
    Press(kInside);
    Engine::Destroy(button.GetGameObject());
    // A whole step passes between the destruction and the lift, so the release arrives when the
    // pressed button is gone. The `button` reference must not be used from here on.
    world.Step(1.0f / 60.0f);
    Release(kInside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTouchRoutingTest, ACancelledTouchDoesNotClick) {
    int clicks = 0;
    AddButton("Button", &clicks);
    Press(kInside);
    // The cancel comes at the button's centre, where an Ended touch would click, so the phase
    // alone makes the difference.
    world.GetInput().QueueTouch(0, Engine::TouchPhase::Canceled, kInside);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTouchRoutingTest, DrawOrderFollowsSortOrderThenTheHierarchy) {
    Engine::GameObject& a = AddElement("A", kInside, {10, 10});
    AddElement("A1", kInside, {10, 10}, &a);
    AddElement("B", kInside, {10, 10}).SetActive(false);
    AddElement("C", kInside, {10, 10});
    Engine::GameObject& overlayObject = world.CreateObject("Overlay");
    overlayObject.AddComponent<Engine::Canvas>().SetSortOrder(5);
    world.CreateObject("O1", &overlayObject);
    Engine::GameObject& backObject = world.CreateObject("Back");
    backObject.AddComponent<Engine::Canvas>().SetSortOrder(-1);

    std::vector<std::string> names;
    for (Engine::GameObject* e : Engine::UiSystem::Get().ElementsInDrawOrder()) names.push_back(e->Name());
    // The canvases' own objects are listed too, each ahead of its children. A1 comes right after
    // its parent and before C, the inactive B is left out, and Back goes first although it was
    // created last. The fixture's canvas, whose order is not set here, falls between -1 and 5.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Canvas", "A", "A1", "C", "Overlay", "O1"}));

    int clicks = 0;
    AddButton("UnderOverlay", &clicks);
    auto& overlayBlock = world.CreateObject("Block", &overlayObject);
    // Anchors on opposite corners with a zero size stretch the block over its whole parent, so it
    // covers the button wherever that lies.
    overlayBlock.AddComponent<Engine::RectTransform>().SetLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    overlayBlock.AddComponent<Engine::Image>().SetTouchTarget(true);
    Tap(kInside, kInside);
    EXPECT_EQ(clicks, 0);  // the higher canvas is on top
}

// Touches are tested against the rectangles kept from the last touch while nothing on the
// element's chain of transforms changes; each change below is made after a first touch and must
// be seen by the next one.
struct LayoutChangeCase {
    const char* name;
    void (*change)(Engine::GameObject& panel, Engine::GameObject& button);
    // Empty when the change leaves the button nowhere to be touched; the second half of the test
    // is then skipped.
    std::optional<glm::vec2> nowAt;  // where the button is after the change, if anywhere
};

class UiLayoutChangeTest : public UiTouchRoutingTest, public ::testing::WithParamInterface<LayoutChangeCase> {};

TEST_P(UiLayoutChangeTest, ATouchAfterALayoutChangeHitsTheElementWhereItIsNow) {
    Engine::GameObject& panel = AddElement("Panel", kInside, {600, 400});
    // The panel's zero corner is at (240, 760), so {300, 200} puts the button's centre on kInside.
    Engine::GameObject& button = AddElement("Button", {300, 200}, {300, 120}, &panel);
    button.AddComponent<Engine::Button>();
    // This first touch is what gives the system rectangles to keep; without it the later touches
    // could not show a stale one.
    Press(kInside);
    ASSERT_TRUE(OverUi());
    Release(kInside);

    GetParam().change(panel, button);
    Press(kInside + glm::vec2(20, 10), 1);  // off the centre, which a button scaled to nothing keeps
    EXPECT_FALSE(OverUi(1));
    if (const auto at = GetParam().nowAt) {
        Press(*at, 2);
        EXPECT_TRUE(OverUi(2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiLayoutChangeTest,
    ::testing::Values(LayoutChangeCase{"ElementMoved",
                                       [](Engine::GameObject&, Engine::GameObject& b) {
                                           // From the panel's corner at (240, 760) this gives a
                                           // centre of (540, 1260), which is 300 further along y
                                           // than kInside.
                                           b.GetComponent<Engine::RectTransform>()->SetAnchoredPosition({300, 500});
                                       },
                                       kInside + glm::vec2(0, 300)},
                      LayoutChangeCase{"ParentMoved",
                                       [](Engine::GameObject& p, Engine::GameObject&) {
                                           p.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
                                               kInside + glm::vec2(0, 300));
                                       },
                                       kInside + glm::vec2(0, 300)},
                      LayoutChangeCase{"ParentScaledToNothing",
                                       [](Engine::GameObject& p, Engine::GameObject&) {
                                           p.GetTransform().SetLocalScale(glm::vec3(0));
                                       },
                                       std::nullopt},
                      LayoutChangeCase{"Reparented",
                                       [](Engine::GameObject& p, Engine::GameObject& b) { b.SetParent(p.Parent()); },
                                       glm::vec2(10, 10)},
                      LayoutChangeCase{"UnderANewCanvasThatIsOff",
                                       [](Engine::GameObject& p, Engine::GameObject&) {
                                           // The button itself stays active and in place; the
                                           // disabled canvas now between it and the outer one must
                                           // hide it from touches.
                                           p.AddComponent<Engine::Canvas>().SetEnabled(false);
                                       },
                                       std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu keys: the first arrow focuses the top-left button, arrows move to the nearest button
// in their direction (staying put at the edge), Enter and Space press the focused one, a button
// covered by a panel is skipped, and one that goes away takes the focus with it.
TEST_F(UiTouchRoutingTest, ArrowKeysMoveTheFocusBetweenPressableButtonsAndEnterOrSpacePressesIt) {
    int top = 0, left = 0, right = 0, covered = 0;
    Engine::Button& topButton = AddButton("Top", &top, {540, 400});
    Engine::Button& leftButton = AddButton("Left", &left, {300, 900});
    Engine::Button& rightButton = AddButton("Right", &right, {780, 900});
    AddButton("Covered", &covered, {540, 1500});
    AddElement("Panel", {540, 1500}, {600, 300}).AddComponent<Engine::Image>().SetTouchTarget(true);
    Engine::UiSystem& ui = Engine::UiSystem::Get();

    EXPECT_FALSE(ui.TakeKey("Return"));  // nothing focused yet
    EXPECT_TRUE(ui.TakeKey("Down"));
    // Top wins although Left has the smaller x, and this key only sets the focus without moving on
    // from it.
    EXPECT_EQ(ui.FocusedButton(), &topButton);
    // Left and Right are equally far from Top, 240 across and 500 down. The next key must find a
    // button to the right, so this one has to land on Left.
    EXPECT_TRUE(ui.TakeKey("Down"));
    EXPECT_TRUE(ui.TakeKey("Right"));
    EXPECT_EQ(ui.FocusedButton(), &rightButton);
    EXPECT_FALSE(ui.TakeKey("Down"));  // the covered button below cannot be pressed
    EXPECT_FALSE(ui.TakeKey("Right"));
    EXPECT_TRUE(ui.TakeKey("Return"));
    EXPECT_TRUE(ui.TakeKey("Left"));
    EXPECT_TRUE(ui.TakeKey("Space"));
    EXPECT_FALSE(ui.TakeKey("a"));
    EXPECT_EQ((std::array{top, left, right, covered}), (std::array{0, 1, 1, 0}));

    // Left holds the focus here, from the key pressed before Space, so its removal must clear the
    // pointer.
    Engine::Destroy(leftButton.GetGameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ui.FocusedButton(), nullptr);
}
