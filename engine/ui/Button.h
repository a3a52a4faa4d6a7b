#pragma once
// A pressable element. A click is a press and a release over the button, by the same touch,
// while the button is interactable; then its click sound plays (when it has one) and its Click
// listeners run. While held it reads as pressed, for visual feedback. A button that is not
// interactable does not take touches, so they go to whatever lies below it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>

namespace Engine {

class Button : public Component {
public:
    Signal<> Click;

    bool Interactable() const { return _interactable; }
    // Turning it off also lets go of a press in progress.
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }
    // The effect played on every click, by name; empty (the default) for none.
    void SetClickSound(std::string name) { _clickSound = std::move(name); }

    // Whether touches can use it now: interactable, enabled and active in the hierarchy.
    bool AcceptsTouches() const;
    // The rectangle touches hit; nullopt when the object has no RectTransform.
    std::optional<Rect> ScreenRect() const;

    // Touch routing (UiSystem): the press starts and ends; Release clicks when `over` is true
    // and the button still accepts touches.
    void Press();
    void Release(bool over);
    // Runs the Click listeners as a release over the button would; false when not accepted.
    bool TryClick();

    // A button takes part in touch routing while active and enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    std::string _clickSound;
};

}  // namespace Engine
