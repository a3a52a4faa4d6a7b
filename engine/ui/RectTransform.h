#pragma once
// Places a user-interface element inside its parent's rectangle, in the manner of anchored
// layouts: anchors are fractions of the parent's rectangle (0,0 top-left, 1,1 bottom-right), the
// pivot is a fraction of the element's own rectangle, and the size is the span between the
// anchors plus `SizeDelta`. The element's Transform holds where its pivot is on the screen, so
// position tweens and 2D colliders on user-interface objects work in screen units;
// AnchoredPosition is that position measured from the anchor point in the parent. Changing the
// anchors, the pivot or the size keeps the anchored position. The parent rectangle is the nearest
// ancestor's RectTransform, or the canvas (the whole logical screen).
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class RectTransform : public Component {
public:
    struct Layout {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 anchoredPosition{0.0f};
        glm::vec2 sizeDelta{100.0f};
    };

    // All of the layout at once, applied in the right order.
    void SetLayout(const Layout& layout);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    // The unscaled size; sets SizeDelta so that the element has this size in its parent.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Where the element is drawn and hit, scaled by its Transform around the pivot.
    Rect ScreenRect() const;

    // Every change of the layout moves the Transform, which counts it; so do these.
    void OnCreate() override;
    void OnDestroy() override;

private:
    Rect ParentRect() const;
    glm::vec2 ParentSize() const;
    const RectTransform* ParentRectTransform() const;
    // The point in the parent that the anchored position is measured from.
    glm::vec2 AnchorReference() const;
    template <typename Change>
    void KeepingAnchoredPosition(Change change);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
};

}  // namespace Engine
