// The gesture feedback element of the level's in-game canvas.
#include "Scenes/Prefabs/GestureFeedbackPrefab.h"

#include "Scenes/Prefabs/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Scenes::Prefabs {

namespace {

using Gameplay::UI::Gesture::DragFeedbackView;
using Gameplay::UI::Gesture::RefusalView;

// Builds the on-screen answer to touch gestures: the drag lines with their count badge, and the
// marks for refused moves. Build lays full-size layers under one root, and their creation order
// decides what is drawn on top. The badge and the marks are made up front, while the lines come
// from a segment prefab handed to the drag view. Each view component sits on its own layer and
// receives its parts through SetParts or SetMarks; the two views are returned for the caller to
// pass to the level driver.
const Engine::Color COUNT_COLOR{0.13f, 0.11f, 0.08f, 1.0f};

// A bar whose left middle is its pivot, so its anchored position is where it starts on the screen.
Engine::Prefab SegmentPrefab() {
    return {"DragSegment", [](Engine::GameObject& root) {
                // Starts with zero length and the full line width, so a new segment shows nothing
                // until it is given a length.
                root.AddComponent<Engine::RectTransform>().SetLayout(UiElements::PointLayout(
                    {0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, DragFeedbackView::LINE_WIDTH}));
                auto& image = root.AddComponent<Engine::Image>();
                image.SetShape(Engine::ImageShape::Rounded);
                // Half the width as radius turns the ends into half circles, so segments meeting
                // at a point join smoothly.
                image.SetCornerRadius(DragFeedbackView::LINE_WIDTH * 0.5f);
                image.SetColor(DragFeedbackView::LINE_COLOR);
            }};
}

constexpr glm::vec2 CROSS_BAR{150.0f, 28.0f};
constexpr float WORD_ABOVE = 110.0f;  // the word stands over the node's warrior

UiElements::Layout Centred(glm::vec2 size) {
    return UiElements::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
}

// Two bars crossing at the mark's centre.
Engine::GameObject& AddCross(Engine::GameObject& mark) {
    // A holder for both bars, so the cross can be handled as a single object through the mark.
    Engine::GameObject& cross = UiElements::AddElement(mark, "Cross", UiElements::StretchLayout());
    for (const float degrees : {45.0f, -45.0f}) {
        Engine::Image& bar = UiElements::AddImage(cross, "Bar", Centred(CROSS_BAR), RefusalView::CROSS_COLOR);
        // Half of the bar's height of 28, a radius of 14, rounds its ends fully.
        bar.SetCornerRadius(CROSS_BAR.y * 0.5f);
        // Turns the bar about the axis pointing out of the screen; 45 and -45 degrees put the two
        // bars at right angles.
        bar.GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    return cross;
}

// The ring is made of three stacked discs, rim, band and face, each smaller than the one before
// and its child, so they stay concentric and only the edges of the lower ones show.
RefusalView::Mark AddMark(Engine::GameObject& parent) {
    using Prefab = GestureFeedbackPrefab;
    const glm::vec2 ringSize{Prefab::RING_SIZE};
    // Anchored at the parent's corner with a central pivot, so the anchored position is the point
    // where the mark's centre lands.
    Engine::GameObject& mark = UiElements::AddElement(
        parent, "Refusal", UiElements::PointLayout({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, ringSize));
    // The rim's width is added twice because it sticks out on both sides of the band.
    Engine::Image& rim = UiElements::AddImage(mark, "Ring", Centred(ringSize + 2.0f * Prefab::RING_RIM),
                                              RefusalView::WORD_COLOR, Engine::ImageShape::Circle);
    Engine::Image& band = UiElements::AddImage(rim.GetGameObject(), "Band", Centred(ringSize), RefusalView::WORD_COLOR,
                                               Engine::ImageShape::Circle);
    // The face is not part of the returned Mark, so it keeps this colour.
    UiElements::AddImage(band.GetGameObject(), "Face", Centred(glm::vec2(Prefab::RING_FACE_SIZE)),
                         Prefab::RING_FACE_COLOR, Engine::ImageShape::Circle);
    // Created after the ring, so the cross is drawn over the face, and the word after both.
    Engine::GameObject& cross = AddCross(mark);
    // The offset is negative because y grows downwards: -110 lifts the word above the mark's
    // centre.
    Engine::Text& word = UiElements::AddText(
        mark, "Word", UiElements::PointLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -WORD_ABOVE}, {520.0f, 90.0f}), "",
        GestureFeedbackPrefab::WORD_FONT_SIZE, RefusalView::WORD_COLOR);
    word.SetShadow({0.0f, 0.0f, 0.0f, 0.8f}, {3.0f, 3.0f});
    return {mark, rim.GetGameObject(), band, cross, word};
}

}  // namespace

GestureFeedbackPrefab::Views GestureFeedbackPrefab::Build(Engine::GameObject& canvas) {
    Engine::GameObject& root = UiElements::AddElement(canvas, NAME, UiElements::StretchLayout());
    Engine::GameObject& drag = UiElements::AddElement(root, "Drag", UiElements::StretchLayout());
    // The lines are made under "Drag" as a gesture needs them; the badge's layer comes after it,
    // so the badge is drawn over the lines' ends.
    Engine::GameObject& badgeLayer = UiElements::AddElement(root, "DragBadge", UiElements::StretchLayout());
    // Same corner anchor and central pivot as a refusal mark, so the badge can be centred directly
    // on a screen point.
    Engine::Image& badge = UiElements::AddImage(
        badgeLayer, "Badge",
        UiElements::PointLayout({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {BADGE_SIZE, BADGE_SIZE}),
        DragFeedbackView::LINE_COLOR, Engine::ImageShape::Circle);
    Engine::Text& count = UiElements::AddText(badge.GetGameObject(), "Count", UiElements::StretchLayout(), "0",
                                              COUNT_FONT_SIZE, COUNT_COLOR);
    auto& view = drag.AddComponent<DragFeedbackView>();
    // The view gets the segment as a prefab, not an instance, since the number of lines depends on
    // the gesture.
    view.SetParts({SegmentPrefab(), badge.GetGameObject(), count});

    Engine::GameObject& refusals = UiElements::AddElement(root, "Refusals", UiElements::StretchLayout());
    std::vector<RefusalView::Mark> marks;
    // The number of marks is fixed here.
    for (int i = 0; i < REFUSAL_MARKS; ++i) marks.push_back(AddMark(refusals));
    auto& refusalView = refusals.AddComponent<RefusalView>();
    refusalView.SetMarks(std::move(marks));
    return {view, refusalView};
}

}  // namespace Scenes::Prefabs
