#pragma once
// The level's screens root, laid out for the 1080 x 1920 portrait canvas: a canvas with the
// GameViewController and its four screens.
//   menu     — the tutorial hints (drag, upgrade, group attack; TutorialHintsPrefab), each an animated
//              hand with a caption;
//   in-game  — a unit counter per race across the top, the pause button at the top right and the
//              pause block panel that covers the map while the game is paused;
//   win      — the continue button with the title and the coin counter above it, which the level's
//              reward flies into as coins (a reward transfer) when the screen shows;
//   lose     — restart and main-menu buttons.
// The level driver instantiates it, takes the GameViewController from the root and calls its Init.
#include "engine/core/Prefab.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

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
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    static constexpr const char* RESTART_BUTTON = "RestartButton";
    static constexpr const char* MAIN_MENU_BUTTON = "MainMenuButton";
    static constexpr const char* COIN_COUNTER = "CoinCounter";
    static constexpr const char* COIN_EMITTER = "CoinEmitter";

    static Engine::Prefab Create();

    // The first object named `name` in `root`'s subtree (root included), or null.
    static Engine::GameObject* FindElement(Engine::GameObject& root, const std::string& name);
    // The button on the element named `name`, or null.
    static Engine::Button* FindButton(Engine::GameObject& root, const std::string& name);
};

} // namespace Scenes::Prefabs
