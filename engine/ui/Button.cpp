// Button press state and click delivery.
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // The touch's later release then clicks nothing, even if the button is interactable again by
    // that time.
    if (!interactable) _pressed = false;
}

bool Button::AcceptsTouches() const { return _interactable && IsActiveAndEnabled(); }

std::optional<Rect> Button::ScreenRect() const {
    if (const auto* rect = GetComponent<RectTransform>()) return rect->ScreenRect();
    return std::nullopt;
}

void Button::OnEnable() { UiSystem::Get().AddTouchReceiver(*this); }

void Button::OnDisable() {
    _pressed = false;
    // Find is used instead of Get because there may be no UI system left to unregister from.
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveTouchReceiver(*this);
}

void Button::Press() {
    if (AcceptsTouches()) _pressed = true;
}

void Button::Release(bool over) {
    const bool wasPressed = _pressed;
    // Cleared before the click, so listeners see the button as no longer pressed.
    _pressed = false;
    if (wasPressed && over) TryClick();
}

bool Button::TryClick() {
    if (!AcceptsTouches()) return false;
    if (!_clickSound.empty()) Audio::PlayEffect(_clickSound);
    Click.Invoke();
    return true;
}

}  // namespace Engine
