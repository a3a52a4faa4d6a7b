#pragma once
// The player's settings in the preference store: sound effects, music and vibration, each on or
// off (on until the player turns it off; any stored value but 0 reads as on); the colour-blind
// palette (off until the player turns it on; any stored value but 1 reads as off); and the game's
// speed, 100, 75 or 50 per cent (any other stored value reads as 100). A change is written at
// once and applied at once: the engine's effect and music volumes and the game clock's pace
// follow, the haptics controller asks before every pulse, and a level reads the palette when it
// starts. Apply sets the volumes and the pace from the store at every scene start, so a second
// run on the same data directory starts as the player left it.
//
// A slower game runs its clock slower, and everything of a level waits on that clock, so a level
// takes as many game seconds at 50 % as at 100 %: the stars, measured in game seconds against the
// level's par time, are the same at every speed.
#include <array>

namespace Services::Data::Player {

class PlayerOptions {
public:
    enum class Option { SOUND_EFFECTS, MUSIC, VIBRATION, COLOR_BLIND_PALETTE };
    static constexpr std::array<int, 3> GAME_SPEEDS{100, 75, 50};  // per cent, the first the default

    static bool IsOn(Option option);
    static void Set(Option option, bool isOn);
    static int GameSpeed();
    // Stores `percent`, one of GAME_SPEEDS, and applies it.
    static void SetGameSpeed(int percent);
    // The speed after the stored one in GAME_SPEEDS, from the last back to the first.
    static int NextGameSpeed();
    // The stored sound settings to the engine's audio, and the speed to the game clock.
    static void Apply();

private:
    static const char* KeyOf(Option option);
    static bool IsOnWhenAbsent(Option option);
};

}  // namespace Services::Data::Player
