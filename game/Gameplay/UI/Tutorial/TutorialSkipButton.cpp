// The pause menu's way out of the tutorial.
#include "Gameplay/UI/Tutorial/TutorialSkipButton.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

namespace Gameplay::UI::Tutorial {

// Ties one button's click to OnClickSkip in Setup and removes the same object-and-method pair in
// OnDestroy if the button still exists, so that Click keeps no handler pointing at a destroyed
// component.
void TutorialSkipButton::Setup(Engine::Button& button) {
    _button = button;
    button.Click.Add(this, &TutorialSkipButton::OnClickSkip);
}

void TutorialSkipButton::OnClickSkip() {
    if (_button) _button->SetInteractable(false);
    Services::Events::EventBus<Services::Events::PressSkipTutorialEvent>::RaiseRegistrationInfo({});
}

void TutorialSkipButton::OnDestroy() {
    if (_button) _button->Click.Remove(this, &TutorialSkipButton::OnClickSkip);
}

}  // namespace Gameplay::UI::Tutorial
