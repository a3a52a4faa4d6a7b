#pragma once
// A two-colour gradient over the graphic on the same object: drawn from the first colour to the
// second, left to right or top to bottom, multiplied with the graphic's own colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

enum class GradientDirection { Horizontal, Vertical };

class UiGradient : public Component {
public:
    const Color& Color1() const { return _color1; }
    const Color& Color2() const { return _color2; }
    void SetColor1(const Color& color) { _color1 = color; }
    void SetColor2(const Color& color) { _color2 = color; }

    GradientDirection Direction() const { return _direction; }
    void SetDirection(GradientDirection direction) { _direction = direction; }

private:
    Color _color1{1.0f};
    Color _color2{1.0f};
    GradientDirection _direction = GradientDirection::Horizontal;
};

}  // namespace Engine
