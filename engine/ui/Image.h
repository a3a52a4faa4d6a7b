#pragma once
// A coloured shape in its element's rectangle: a plain or rounded rectangle, a circle, a flat-top
// hexagon touching the rectangle's four sides, or a named sprite tinted by the colour. The fill amount (0..1) draws only part of it, for progress
// bars and timers: horizontal fills from the left edge, radial sweeps clockwise from the top.
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

enum class ImageShape { Rect, Rounded, Circle, Hexagon, Sprite };
enum class FillMethod { Horizontal, Radial };

class Image : public Graphic {
public:
    ImageShape Shape() const { return _shape; }
    void SetShape(ImageShape shape) { _shape = shape; }
    // Corner radius of a Rounded image, in logical pixels.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    const std::string& SpriteName() const { return _spriteName; }
    // Makes the image a sprite image showing `name`.
    void SetSprite(std::string name);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as empty.
    void SetFillAmount(float amount);

private:
    ImageShape _shape = ImageShape::Rect;
    float _cornerRadius = 16.0f;
    std::string _spriteName;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
