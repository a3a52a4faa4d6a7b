#pragma once
// The screen shown while the level is played: a unit counter per race, kept up to date from
// ChangeUnitsNumberEvent while the screen is shown, and the pause button. A press on the pause
// button raises PressPauseEvent; the game answers with ChangeGamePauseEvent, and the screen shows
// its pause block panel (which also keeps touches off the map) while the game is paused. The
// panel holds the pause menu on a card: resume, restart, level select, settings and main menu.
//
// The three ways out of the battle (restart, level select, main menu) ask first, every time: the
// menu card gives way to a question card naming the way out, whose confirm button raises that
// way's press event for the level flow to answer and whose STAY button brings the menu back. The
// settings panel opens over the paused level with the menu card put away, so nothing of the menu
// shows around the panel; closing the panel brings the card back.
//
// On a level of the list the clock label states the level's time limit, "MOST UNITS WINS IN 7:59",
// counting down in game time from the level's start (the level driver decides it at zero).
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/Screen/RaceUnitsCounter.h"
#include "Gameplay/UI/Screen/SettingsPanel.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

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
    // The question asked before leaving the battle, on a card of its own.
    struct LeaveQuestion {
        Engine::Ref<Engine::GameObject> Card;
        Engine::Ref<Engine::Text> Title;      // names the way out
        Engine::Ref<Engine::Button> Confirm;  // its label names the way out too
        Engine::Ref<Engine::Button> Stay;
    };
    struct Parts {
        Engine::Ref<Engine::Button> GamePause;
        Engine::Ref<Engine::GameObject> PauseBlockPanel;
        Engine::Ref<RaceUnitsCounter> UnitsCounter;
        Engine::Ref<Engine::GameObject> MenuCard;  // on the pause block panel, holding the menu
        PauseMenu Menu;
        LeaveQuestion Question;                // on the pause block panel, hidden until asked
        Engine::Ref<SettingsPanel> Settings;   // the panel the menu's SETTINGS opens
        Engine::Ref<Engine::Text> LevelLabel;  // "Level 5", under the counters
        Engine::Ref<Engine::Text> ClockLabel;  // the time limit's objective and the time left, under it
    };
    // A way out of the battle, as the question names it.
    enum class WayOut { NONE, RESTART, LEVEL_SELECT, MAIN_MENU };
    static const char* QuestionOf(WayOut wayOut);
    static const char* ConfirmLabelOf(WayOut wayOut);
    // The elements, set once by the recipe.
    void SetParts(const Parts& parts);

    // Switches the units counter and the pause button.
    void EnableMainElements(bool isActive) override;
    void EnablePauseBlockPanel(bool isActive);

    void OnChangeUnitsNumberHandler(const Services::Events::ChangeUnitsNumberEvent& evt);
    void OnChangeGamePauseHandler(const Services::Events::ChangeGamePauseEvent& evt);
    void OnGameInitCompleteHandler(const Services::Events::GameInitCompleteEvent& evt);
    void OnFrame() override;
    // The clock label's text with `secondsLeft` to go.
    static std::string ClockText(float secondsLeft);
    void OnClickPause();
    void OnClickRestart();
    void OnClickLevelSelect();
    void OnClickSettings();
    void OnClickMainMenu();
    void OnClickConfirmLeave();
    void OnClickStay();
    // The way out the question asks about, NONE while no question is shown.
    WayOut AskedWayOut() const { return _askedWayOut; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Ask(WayOut wayOut);
    // Puts the question away and the menu card back.
    void ShowMenuCard();
    void OnSettingsClosed();

    Engine::Ref<Engine::Button> _gamePause;
    Engine::Ref<Engine::GameObject> _pauseBlockPanel;
    Engine::Ref<RaceUnitsCounter> _unitsCounter;
    Engine::Ref<Engine::GameObject> _menuCard;
    PauseMenu _menu;
    LeaveQuestion _question;
    Engine::Ref<SettingsPanel> _settings;
    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<Engine::Text> _clockLabel;
    std::optional<float> _clockEndsAt;  // game time the limit is reached, on a level of the list
    int _clockShown = -1;               // the whole seconds the label shows: it is written again only when they change
    WayOut _askedWayOut = WayOut::NONE;
};

}  // namespace Gameplay::UI::Screen
