#pragma once
// The settings panel: a toggle each for sound effects, music, vibration and the colour-blind
// palette, a row that steps through the difficulties (EASY, NORMAL, HARD, kept as the player's
// choice for the next level started), a button that steps through the game's speeds (100, 75,
// 50 %), and a back button.
// It opens over whatever screen holds it when that screen raises PressSettingsEvent (the main
// menu's and the pause menu's SETTINGS) and takes every touch while open, so the screen below
// waits as it was. A toggle writes the player's setting and applies it at once (PlayerOptions),
// and its label and colour show the state; the back button hides the panel again. The vibration
// toggle shows only where the device can vibrate.
#include "Services/Data/Player/PlayerOptions.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

#include <array>

namespace Gameplay::UI::Screen {

class SettingsPanel final : public Engine::Component {
public:
    using Option = Services::Data::Player::PlayerOptions::Option;

    struct Toggle {
        Option Setting = Option::SOUND_EFFECTS;
        const char* Caption = "";  // the label's text before its state
        Engine::Ref<Engine::Button> Button;
    };
    struct Parts {
        std::array<Toggle, 4> Toggles;
        Engine::Ref<Engine::Button> DifficultyButton;
        Engine::Ref<Engine::Button> SpeedButton;
        Engine::Ref<Engine::Button> BackButton;
    };

    // Set once by the recipe: listens to the buttons and to PressSettingsEvent, and hides the panel.
    void Init(const Parts& parts);

    // Shows the panel with every toggle as the store has it now.
    void Open();
    void Close();
    // Raised each time the panel closes, for the screen that opened it.
    Engine::Signal<>& ClosedEvent() { return _closedEvent; }

    void OnDestroy() override;

private:
    void OnPressSettings(const Services::Events::PressSettingsEvent&);
    void OnClickToggle(size_t index);
    void OnClickDifficulty();
    void ShowDifficulty() const;
    void OnClickSpeed();
    void ShowSpeed() const;
    static bool IsOffered(Option setting);
    void ShowState(const Toggle& toggle) const;

    Parts _parts;
    Engine::Signal<> _closedEvent;
};

}  // namespace Gameplay::UI::Screen
