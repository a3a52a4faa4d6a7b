#pragma once
// The screen shown while the level is played: a unit counter per race, kept up to date from
// ChangeUnitsNumberEvent while the screen is shown, and the pause button. A press on the pause
// button raises PressPauseEvent; the game answers with ChangeGamePauseEvent, and the screen shows
// its pause block panel (which also keeps touches off the map) while the game is paused. The
// panel is the pause menu: resume, restart, level select, settings and main menu, each raising
// its press event for the level flow to answer.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Gameplay::UI::Screen {

class InGameScreen final : public GameScreen {
public:
    struct PauseMenu {
        Engine::Ref<Engine::Button> Resume;
        Engine::Ref<Engine::Button> Restart;
        Engine::Ref<Engine::Button> LevelSelect;
        Engine::Ref<Engine::Button> Settings;
        Engine::Ref<Engine::Button> MainMenu;
    };
    struct Parts {
        Engine::Ref<Engine::Button> GamePause;
        Engine::Ref<Engine::GameObject> PauseBlockPanel;
        Engine::Ref<RaceUnitsCounter> UnitsCounter;
        PauseMenu Menu;                        // on the pause block panel
        Engine::Ref<Engine::Text> LevelLabel;  // "Level 5", under the counters
    };
    // The elements, set once by the recipe.
    void SetParts(const Parts& parts);

    // Switches the units counter and the pause button.
    void EnableMainElements(bool isActive) override;
    void EnablePauseBlockPanel(bool isActive);

    void OnChangeUnitsNumberHandler(const Services::Events::ChangeUnitsNumberEvent& evt);
    void OnChangeGamePauseHandler(const Services::Events::ChangeGamePauseEvent& evt);
    void OnGameInitCompleteHandler(const Services::Events::GameInitCompleteEvent& evt);
    void OnClickPause();
    void OnClickRestart();
    void OnClickLevelSelect();
    void OnClickSettings();
    void OnClickMainMenu();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<Engine::Button> _gamePause;
    Engine::Ref<Engine::GameObject> _pauseBlockPanel;
    Engine::Ref<RaceUnitsCounter> _unitsCounter;
    PauseMenu _menu;
    Engine::Ref<Engine::Text> _levelLabel;
};

}  // namespace Gameplay::UI::Screen
