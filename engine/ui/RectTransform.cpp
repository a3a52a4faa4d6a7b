// Anchored layout of user-interface elements on the logical screen.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// Converts between anchored layout and the screen. Only the pivot's screen position is stored, in
// the Transform; the anchored position is worked out from it by subtracting a reference point that
// depends on the parent's rectangle, the anchors and the pivot. SetLayout therefore writes the
// position last, once the fields that fix the reference are in place.
void RectTransform::SetLayout(const Layout& layout) {
    _anchorMin = layout.anchorMin;
    _anchorMax = layout.anchorMax;
    _pivot = layout.pivot;
    _sizeDelta = layout.sizeDelta;
    SetAnchoredPosition(layout.anchoredPosition);
}

template <typename Change>
void RectTransform::KeepingAnchoredPosition(Change change) {
    // Read before the change runs, because new anchors or a new pivot move the reference this is
    // measured from.
    const glm::vec2 anchored = AnchoredPosition();
    change();
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    KeepingAnchoredPosition([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    KeepingAnchoredPosition([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    KeepingAnchoredPosition([&] { _sizeDelta = sizeDelta; });
}

// In a parent 1080 wide, anchors 0 and 1 with a delta of -40 give 1040; equal anchors give the
// delta itself.
glm::vec2 RectTransform::Size() const { return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta; }

void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin)); }

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(GetTransform().Position()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 pivotOnScreen = AnchorReference() + position;
    Transform& transform = GetTransform();
    // The layout is flat, so the Transform's z is carried over unchanged.
    const float depth = transform.Position().z;
    transform.SetPosition(glm::vec3(pivotOnScreen, depth));
}

void RectTransform::OnCreate() { GetTransform().NoteChange(); }

void RectTransform::OnDestroy() { GetTransform().NoteChange(); }

Rect RectTransform::ScreenRect() const {
    const glm::vec2 size = Size() * glm::vec2(GetTransform().LossyScale());
    const glm::vec2 pivotOnScreen(GetTransform().Position());
    return {pivotOnScreen - size * _pivot, size};
}

const RectTransform* RectTransform::ParentRectTransform() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        if (const auto* rect = o->GetComponent<RectTransform>()) return rect;
        // Tested after the RectTransform, so a canvas object that has one still supplies its
        // rectangle; otherwise the walk ends here and nothing above the canvas counts.
        if (o->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->ScreenRect() : Canvas::ScreenRect();
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Size() : Canvas::ScreenRect().size;
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const glm::vec2 anchorMin = parent.position + parent.size * _anchorMin;
    const glm::vec2 anchorMax = parent.position + parent.size * _anchorMax;
    // Anchors 0.25 and 0.75 across 1080 lie at 270 and 810; a pivot of 0.5 puts the reference at
    // 540.
    return anchorMin + (anchorMax - anchorMin) * _pivot;
}

}  // namespace Engine
