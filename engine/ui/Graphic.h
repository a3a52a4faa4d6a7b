#pragma once
// Something a canvas draws in its element's rectangle: an Image or a Text. A graphic marked as a
// touch target takes touches that land on it (a blocking panel), so they do not reach the world
// or elements drawn below it; by default graphics let touches through and only buttons take them.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace Engine {

class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    bool IsTouchTarget() const { return _touchTarget; }
    void SetTouchTarget(bool takesTouches);

    // The rectangle to draw in; nullopt when the object has no RectTransform.
    std::optional<Rect> ScreenRect() const;

    // A touch target takes part in touch routing while active and enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color{1.0f};
    bool _touchTarget = false;
};

}  // namespace Engine
