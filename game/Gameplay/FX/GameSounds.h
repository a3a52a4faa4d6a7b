#pragma once
// The game's sounds by name, and their recipes for the engine's synthesiser: every effect is a few
// soft notes of the C major pentatonic scale (or a breath of filtered noise), every music track a
// short loop of a four-chord progression. Each effect carries its minimum interval, so that a
// busy moment (a battle's landings, a wave of sends) plays as a texture rather than a roar.
//
// Register defines them all in the World's AudioSystem once; rendering happens only when a device
// that plays samples is attached (never in headless runs or tests).
#include <array>

namespace Engine {
class AudioSystem;
}

namespace Gameplay::FX {

class GameSounds {
public:
    // Effects.
    static constexpr const char* NODE_PRESS = "NodePress";              // the player takes hold of a node
    static constexpr const char* SEND = "Send";                         // a wave of units leaves a node
    static constexpr const char* HIT = "Hit";                           // a unit lands on a foreign node
    static constexpr const char* REINFORCE = "Reinforce";               // a unit lands on a node of its race
    static constexpr const char* CAPTURE = "Capture";                   // a node changes hands
    static constexpr const char* UPGRADE_START = "UpgradeStart";        // a node starts to grow a level
    static constexpr const char* UPGRADE_COMPLETE = "UpgradeComplete";  // its new unit stands
    static constexpr const char* REFUSED = "Refused";                   // a send or upgrade was not allowed
    static constexpr const char* COOLDOWN_READY = "CooldownReady";      // a player's node may send again
    static constexpr const char* WIN = "Win";
    static constexpr const char* LOSE = "Lose";
    static constexpr const char* BUTTON = "Button";
    static constexpr const char* COIN = "Coin";  // one coin of a reward counted in
    // Music.
    static constexpr const char* MENU_MUSIC = "MenuMusic";
    static constexpr const char* LEVEL_MUSIC = "LevelMusic";
    static constexpr const char* SUMMARY_MUSIC = "SummaryMusic";  // soft, under the win or lose screen

    static constexpr std::array ALL{
        NODE_PRESS,     SEND, HIT,  REINFORCE, CAPTURE, UPGRADE_START, UPGRADE_COMPLETE, REFUSED,
        COOLDOWN_READY, WIN,  LOSE, BUTTON,    COIN,    MENU_MUSIC,    LEVEL_MUSIC,      SUMMARY_MUSIC};

    // Defines every sound in `audio`, unless it has them already.
    static void Register(Engine::AudioSystem& audio);
};

}  // namespace Gameplay::FX
