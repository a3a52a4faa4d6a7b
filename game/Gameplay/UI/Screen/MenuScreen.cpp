// The menu screen and the tutorial hints it carries.
#include "Gameplay/UI/Screen/MenuScreen.h"

#include "engine/core/GameObject.h"

namespace Gameplay::UI::Screen {

// Forwards the screen's calls to the tutorial controller and does nothing when none was set.
// ShowTutor by itself puts no hint on screen: it starts the listening, and a hint appears with the
// next stage event.
void MenuScreen::SetTutorialController(Engine::Ref<Tutorial::TutorialController> tutorialController) {
    _tutorialController = tutorialController;
}

void MenuScreen::Init() {
    if (_tutorialController) _tutorialController->Init();
}

void MenuScreen::EnableMainElements(bool isActive) {
    if (_tutorialController) _tutorialController->GetGameObject().SetActive(isActive);
}

void MenuScreen::ShowTutor() {
    if (_tutorialController) _tutorialController->StartTutorial();
}

void MenuScreen::HideTutor() {
    if (_tutorialController) _tutorialController->StopTutorial();
}

}  // namespace Gameplay::UI::Screen
