// Image state: shape, sprite and fill.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetSprite(std::string name) {
    _spriteName = std::move(name);
    _shape = ImageShape::Sprite;
}

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
