#pragma once
// The screen shown when the player has won: a continue button (with the coin counter beside it)
// whose click raises PressContinueEvent once.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Screen {

class WinScreen final : public GameScreen {
public:
    void SetContinueButton(Engine::Ref<Engine::Button> continueButton);

    // The base step, then the continue button's object is switched off as well.
    void Init() override;
    // Switches the continue button's object.
    void EnableMainElements(bool isActive) override;

    void OnClickContinue();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<Engine::Button> _continueButton;
};

} // namespace Gameplay::UI::Screen
