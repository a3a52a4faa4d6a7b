// The lose screen's restart and main-menu buttons.
#include "Gameplay/UI/Screen/LoseScreen.h"

#include "Services/Events/GameEvents.h"

namespace Gameplay::UI::Screen {

// Clicks on the two buttons leave the screen as restart and main-menu events through
// RaisePressOnce, which is handed the pressed button. SetParts has to run before Subscribe, which
// passes over an empty reference.
void LoseScreen::SetParts(const Parts& parts) {
    _withoutBackgraund = parts.WithoutBackgraund;
    _restartButton = parts.RestartButton;
    _mainMenuButton = parts.MainMenuButton;
}

void LoseScreen::EnableMainElements(bool isActive) {
    if (_withoutBackgraund) _withoutBackgraund->SetActive(isActive);
}

void LoseScreen::OnClickRestart() { RaisePressOnce<Services::Events::PressRestartEvent>(_restartButton); }

void LoseScreen::OnClickMainMenu() { RaisePressOnce<Services::Events::PressMainMenuEvent>(_mainMenuButton); }

void LoseScreen::Subscribe() {
    if (_restartButton) _restartButton->Click.Add(this, &LoseScreen::OnClickRestart);
    if (_mainMenuButton) _mainMenuButton->Click.Add(this, &LoseScreen::OnClickMainMenu);
}

// Names the same object and handlers as Subscribe; a listener missing here would stay on its
// button after the screen stops listening.
void LoseScreen::Unsubscribe() {
    if (_restartButton) _restartButton->Click.Remove(this, &LoseScreen::OnClickRestart);
    if (_mainMenuButton) _mainMenuButton->Click.Remove(this, &LoseScreen::OnClickMainMenu);
}

}  // namespace Gameplay::UI::Screen
