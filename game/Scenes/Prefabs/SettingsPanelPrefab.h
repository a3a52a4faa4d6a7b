#pragma once
// The settings panel's layout for the 1080 x 1920 portrait canvas: a canvas of its own above the
// screens (below the loading screen) with a dimmed backdrop that takes every touch, and a card
// with the title, the sound, music, vibration and colour-blind palette toggles, the difficulty
// row, the speed button and the back button. Any screen builds it
// under its own root and opens it: the main menu does, and so can the pause menu.
namespace Engine {
class GameObject;
}
namespace Gameplay::UI::Screen {
class SettingsPanel;
}

namespace Scenes::Prefabs {

class SettingsPanelPrefab {
public:
    static constexpr int CANVAS_SORT_ORDER = 50;

    // Object names, for scenario runs and tests that look the elements up.
    static constexpr const char* PANEL = "SettingsPanel";
    static constexpr const char* SOUND_TOGGLE = "SoundToggle";
    static constexpr const char* MUSIC_TOGGLE = "MusicToggle";
    static constexpr const char* VIBRATION_TOGGLE = "VibrationToggle";
    static constexpr const char* DIFFICULTY_BUTTON = "DifficultyButton";
    static constexpr const char* PALETTE_TOGGLE = "PaletteToggle";
    static constexpr const char* SPEED_BUTTON = "SpeedButton";
    static constexpr const char* BACK_BUTTON = "SettingsBackButton";

    // Builds the panel, closed, under `parent`.
    static Gameplay::UI::Screen::SettingsPanel& Build(Engine::GameObject& parent);
};

}  // namespace Scenes::Prefabs
