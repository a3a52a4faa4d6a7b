#pragma once
// The start scene's menu, laid out for the 1080 x 1920 portrait canvas: the title art at the top, the
// tutorial hints playing in the middle, and at the bottom the "PLAY" button over "LEVELS" and
// "TUTORIAL" over "SETTINGS", with the MainMenuView on the root and the settings panel, closed,
// above it all. The start scene's recipe puts the scene loader on the same root.
#include "engine/core/Prefab.h"

namespace Scenes::Prefabs {

class MainMenuPrefab {
public:
    static constexpr const char* NAME = "[MainMenu]";
    // Object names, for scenario runs and tests that look the elements up (ScreensPrefab::FindButton
    // finds a button by its object's name).
    static constexpr const char* PLAY_BUTTON = "PlayButton";
    static constexpr const char* TUTORIAL_BUTTON = "TutorialButton";
    static constexpr const char* LEVELS_BUTTON = "LevelsButton";
    static constexpr const char* SETTINGS_BUTTON = "MenuSettingsButton";

    static Engine::Prefab Create();
};

}  // namespace Scenes::Prefabs
