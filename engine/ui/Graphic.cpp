// Shared parts of drawn user-interface elements.
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

// Keeps the UiSystem's touch receivers in step with the touch-target flag. While the graphic is
// inactive or disabled the flag is only stored, and OnEnable registers the graphic later.
void Graphic::SetTouchTarget(bool takesTouches) {
    _touchTarget = takesTouches;
    if (!IsActiveAndEnabled()) return;
    if (takesTouches)
        UiSystem::Get().AddTouchReceiver(*this);
    else if (UiSystem* ui = UiSystem::Find())
        ui->RemoveTouchReceiver(*this);
}

void Graphic::OnEnable() {
    if (_touchTarget) UiSystem::Get().AddTouchReceiver(*this);
}

void Graphic::OnDisable() {
    if (!_touchTarget) return;
    // Find rather than Get, so that disabling a graphic does not create a system.
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveTouchReceiver(*this);
}

std::optional<Rect> Graphic::ScreenRect() const {
    if (const auto* rect = GetComponent<RectTransform>()) return rect->ScreenRect();
    return std::nullopt;
}

}  // namespace Engine
