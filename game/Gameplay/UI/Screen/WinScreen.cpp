// The win screen's continue button.
#include "Gameplay/UI/Screen/WinScreen.h"

#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"

namespace Gameplay::UI::Screen {

void WinScreen::SetContinueButton(Engine::Ref<Engine::Button> continueButton) { _continueButton = continueButton; }

void WinScreen::Init() {
    GameScreen::Init();
    EnableMainElements(false);
}

void WinScreen::EnableMainElements(bool isActive) {
    if (_continueButton) _continueButton->GetGameObject().SetActive(isActive);
}

void WinScreen::OnClickContinue() { RaisePressOnce<Services::Events::PressContinueEvent>(_continueButton); }

void WinScreen::Subscribe() {
    if (_continueButton) _continueButton->Click.Add(this, &WinScreen::OnClickContinue);
}

void WinScreen::Unsubscribe() {
    if (_continueButton) _continueButton->Click.Remove(this, &WinScreen::OnClickContinue);
}

} // namespace Gameplay::UI::Screen
