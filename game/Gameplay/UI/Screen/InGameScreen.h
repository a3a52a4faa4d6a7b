#pragma once
// The screen shown while the level is played: a unit counter per race, kept up to date from
// ChangeUnitsNumberEvent while the screen is shown, and the pause button. A press on the pause
// button raises PressPauseEvent; the game answers with ChangeGamePauseEvent, and the screen shows
// its pause block panel (which also keeps touches off the map) while the game is paused.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Gameplay::UI::Screen {

class InGameScreen final : public GameScreen {
public:
    struct Parts {
        Engine::Ref<Engine::Button> GamePause;
        Engine::Ref<Engine::GameObject> PauseBlockPanel;
        Engine::Ref<RaceUnitsCounter> UnitsCounter;
    };
    // The elements, set once by the recipe.
    void SetParts(const Parts& parts);

    // Switches the units counter and the pause button.
    void EnableMainElements(bool isActive) override;
    void EnablePauseBlockPanel(bool isActive);

    void OnChangeUnitsNumberHandler(const Services::Events::ChangeUnitsNumberEvent& evt);
    void OnChangeGamePauseHandler(const Services::Events::ChangeGamePauseEvent& evt);
    void OnClickPause();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<Engine::Button> _gamePause;
    Engine::Ref<Engine::GameObject> _pauseBlockPanel;
    Engine::Ref<RaceUnitsCounter> _unitsCounter;
};

} // namespace Gameplay::UI::Screen
