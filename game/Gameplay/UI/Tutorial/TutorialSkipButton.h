#pragma once
// The tutorial level's "Skip tutorial" entry of the pause menu: a click raises
// PressSkipTutorialEvent, which the tutorial's driver answers by leaving the lessons for the
// levels. Like the menu's other ways out, the button is taken out of play once pressed; the
// scene change replaces it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Tutorial {

class TutorialSkipButton : public Engine::Component {
public:
    // Set once by the recipe: the button to listen to.
    void Setup(Engine::Button& button);

    void OnClickSkip();
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Gameplay::UI::Tutorial
