// Shared parts of drawn user-interface elements.
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

std::optional<Rect> Graphic::ScreenRect() const {
    if (const auto* rect = GetComponent<RectTransform>()) return rect->ScreenRect();
    return std::nullopt;
}

} // namespace Engine
