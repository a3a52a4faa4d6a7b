#pragma once
// The player's settings in the preference store: sound effects, music and vibration, each on or
// off (on until the player turns it off; any stored value but 0 reads as on). A change is written
// at once and applied at once: the engine's effect and music volumes follow, and the haptics
// controller asks before every pulse. Apply sets the volumes from the store at every scene start,
// so a second run on the same data directory starts as the player left it.
namespace Services::Data::Player {

class PlayerOptions {
public:
    enum class Option { SOUND_EFFECTS, MUSIC, VIBRATION };

    static bool IsOn(Option option);
    static void Set(Option option, bool isOn);
    // The stored sound settings to the engine's audio.
    static void Apply();

private:
    static const char* KeyOf(Option option);
};

}  // namespace Services::Data::Player
