#pragma once
// The screen shown before play starts and, in the tutorial level, while the lessons run: it
// carries the tutorial hints. It listens to nothing itself; the view controller tells it when the
// tutorial starts and stops.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/Tutorial/TutorialController.h"

namespace Gameplay::UI::Screen {

class MenuScreen final : public GameScreen {
public:
    void SetTutorialController(Engine::Ref<Tutorial::TutorialController> tutorialController);

    // Hides every hint; the other children keep the state the scene gave them.
    void Init() override;
    // Switches the hints' object.
    void EnableMainElements(bool isActive) override;

    void ShowTutor();
    void HideTutor();

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}

private:
    Engine::Ref<Tutorial::TutorialController> _tutorialController;
};

}  // namespace Gameplay::UI::Screen
