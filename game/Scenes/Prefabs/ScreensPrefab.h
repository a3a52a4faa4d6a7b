#pragma once
// The level's screens root, laid out for the 1080 x 1920 portrait canvas: a canvas with the
// GameViewController and its four screens.
//   menu     — the tutorial hints (drag, upgrade, group attack; TutorialHintsPrefab), each an animated
//              hand with a caption;
//   in-game  — a unit counter per race of the level across the top (in the race table's order and
//              colours), the pause button at the top right and the
//              pause menu on a card over the shaded map while the game is paused (resume, restart,
//              level select, settings, main menu), with the question card that the ways out of
//              the battle ask first;
//   win      — the title and the level's summary in the top band, and below the board the reward
//              ("+50 COINS" and the coin counter, which the reward flies into as coins when the
//              screen shows) over the continue button;
//   lose     — the title and the summary in the top band, restart and main-menu buttons below the
//              board.
// Above them the settings panel (SettingsPanelPrefab), closed until the pause menu's SETTINGS.
// The level driver instantiates it, takes the GameViewController from the root and calls its Init.
#include "Core/RaceType.h"
#include "Services/Data/GameSettings/RaceTable.h"
#include "engine/core/Prefab.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Scenes::Prefabs {

class ScreensPrefab {
public:
    static constexpr const char* NAME = "Screens";
    static constexpr int CANVAS_SORT_ORDER = 10;  // above the node overlays

    // Object names, for scenario runs and tests that look the elements up.
    static constexpr const char* MENU_SCREEN = "MenuScreen";
    static constexpr const char* IN_GAME_SCREEN = "InGameScreen";
    static constexpr const char* WIN_SCREEN = "WinScreen";
    static constexpr const char* LOSE_SCREEN = "LoseScreen";
    static constexpr const char* PAUSE_BUTTON = "PauseButton";
    static constexpr const char* PAUSE_BLOCK_PANEL = "PauseBlockPanel";
    static constexpr const char* LEVEL_LABEL = "LevelLabel";
    static constexpr const char* UNITS_COUNTER = "UnitsCounter";
    static constexpr const char* CLOCK_LABEL = "ClockLabel";
    static constexpr const char* RESUME_BUTTON = "ResumeButton";
    static constexpr const char* PAUSE_RESTART_BUTTON = "PauseRestartButton";
    static constexpr const char* LEVEL_SELECT_BUTTON = "LevelSelectButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* PAUSE_MAIN_MENU_BUTTON = "PauseMainMenuButton";
    static constexpr const char* PAUSE_MENU_CARD = "PauseMenuCard";
    static constexpr const char* LEAVE_QUESTION_CARD = "LeaveQuestionCard";
    static constexpr const char* CONFIRM_LEAVE_BUTTON = "ConfirmLeaveButton";
    static constexpr const char* STAY_BUTTON = "StayButton";
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    static constexpr const char* RESTART_BUTTON = "RestartButton";
    static constexpr const char* MAIN_MENU_BUTTON = "MainMenuButton";
    static constexpr const char* COIN_COUNTER = "CoinCounter";
    static constexpr const char* REWARD_LABEL = "RewardLabel";
    static constexpr const char* COIN_EMITTER = "CoinEmitter";

    // The races a level's screens show: the table's looks, and the races that start the level.
    struct Races {
        Services::Data::GameSettings::RaceTable Table;
        std::vector<Core::RaceType> InLevel;
    };

    static Engine::Prefab Create(Races races);

    // The first object named `name` in `root`'s subtree (root included), or null.
    static Engine::GameObject* FindElement(Engine::GameObject& root, const std::string& name);
    // The button on the element named `name`, or null.
    static Engine::Button* FindButton(Engine::GameObject& root, const std::string& name);
};

}  // namespace Scenes::Prefabs
