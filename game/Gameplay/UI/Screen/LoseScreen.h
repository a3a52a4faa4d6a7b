#pragma once
// The screen shown when the player has lost: restart and main-menu buttons, each raising its
// press event once.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Screen {

class LoseScreen final : public GameScreen {
public:
    struct Parts {
        Engine::Ref<Engine::GameObject> WithoutBackgraund;  // the panel holding both buttons
        Engine::Ref<Engine::Button> RestartButton;
        Engine::Ref<Engine::Button> MainMenuButton;
    };
    void SetParts(const Parts& parts);

    // Switches the panel holding the buttons.
    void EnableMainElements(bool isActive) override;

    void OnClickRestart();
    void OnClickMainMenu();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<Engine::GameObject> _withoutBackgraund;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _mainMenuButton;
};

}  // namespace Gameplay::UI::Screen
