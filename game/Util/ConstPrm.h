#pragma once
// The game's named string constants: preference-store keys, the analytics record's key and the
// animation trigger names that bind the art assets. The values are stored on devices and named in
// assets, so they never change.
class ConstPrm {
public:
    class PrefsKey {
    public:
        static constexpr const char* PLAYER_BANK = "PlayerBank";
        static constexpr const char* NEXT_LEVEL_SCENE_NAME = "NextSceneName";
        static constexpr const char* NEXT_LEVEL_SCENE_INDEX = "NextSceneIndex";
        static constexpr const char* SHOW_GAME_TUTORIAL = "ShowGameTutorial";
        static constexpr const char* GAME_TUTORIAL_STARTED = "GameTutorialStarted";
        static constexpr const char* PLAYER_POINTS = "PlayerPoints";
        static constexpr const char* PLAYER_SCRAPER_INDEX = "PlayerScraperIndex";
        // The player's settings: 1 on, 0 off; absent reads as on.
        static constexpr const char* SOUND_EFFECTS_ON = "SoundEffectsOn";
        static constexpr const char* MUSIC_ON = "MusicOn";
        static constexpr const char* VIBRATION_ON = "VibrationOn";
        // The colour-blind palette: 1 on, 0 off; absent reads as off.
        static constexpr const char* COLOR_BLIND_PALETTE = "ColorBlindPalette";
        // The game's speed in per cent: 100, 75 or 50; absent, or any other value, reads as 100.
        static constexpr const char* GAME_SPEED = "GameSpeed";
        // The difficulty chosen: "easy", "normal" or "hard"; absent reads as normal.
        static constexpr const char* DIFFICULTY = "Difficulty";
    };

    class Analitycs {
    public:
        static constexpr const char* GAME_DATA = "AnalyticsGameData";
    };

    class Animation {
    public:
        static constexpr const char* UNIT_INIT_IDLE = "INIT_IDLE";
        static constexpr const char* UNIT_ATTACK = "ATTACK";
        static constexpr const char* UNIT_DEFEND = "DEFEND";
        static constexpr const char* UNIT_DANCE = "DANCE";
        static constexpr const char* UNIT_IDLE = "IDLE";
        static constexpr const char* UNIT_JUMP = "JUMP";
        static constexpr const char* UNIT_JUMP_2 = "JUMP_2";
        static constexpr const char* UI_TAP_TO_PLAY = "UI_TapToPlay";
        static constexpr const char* UI_POINTER_SWIPE = "UI_PointerSwipe";
        static constexpr const char* UI_DRAG = "UI_DRAG";
        static constexpr const char* UI_UPGRADE = "UI_UPGRADE";
        static constexpr const char* UI_GROUP_ATTACK = "UI_GROUP_ATTACK";
    };
};
