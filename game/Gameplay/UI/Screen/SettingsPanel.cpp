// Toggling the player's settings and showing them.
#include "Gameplay/UI/Screen/SettingsPanel.h"

#include "Services/Data/Player/PlayerDifficulty.h"
#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/HapticsDevice.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Gameplay::UI::Screen {

namespace {
using Services::Data::Player::PlayerOptions;
using Services::Events::EventBus;
using Services::Events::PressSettingsEvent;

// Shows the stored settings on the panel's buttons and writes each tap straight back. The panel
// holds no copy of the values: a click handler saves through PlayerOptions or PlayerDifficulty,
// then a Show method reads the store again and updates the button. Init connects everything and
// leaves the panel hidden until PressSettingsEvent leads to Open.
const Engine::Color ON_COLOR{0.2f, 0.65f, 0.3f, 1.0f};
const Engine::Color OFF_COLOR{0.32f, 0.34f, 0.4f, 1.0f};
}  // namespace

void SettingsPanel::Init(const Parts& parts) {
    _parts = parts;
    // All toggles share one handler, so each lambda captures its index and is registered under
    // that index as key. OnDestroy needs the same key to remove it.
    for (size_t i = 0; i < _parts.Toggles.size(); ++i)
        if (_parts.Toggles[i].Button)
            _parts.Toggles[i].Button->Click.Add(
                this, [this, i] { OnClickToggle(i); }, static_cast<int>(i));
    if (_parts.DifficultyButton) _parts.DifficultyButton->Click.Add(this, &SettingsPanel::OnClickDifficulty);
    if (_parts.SpeedButton) _parts.SpeedButton->Click.Add(this, &SettingsPanel::OnClickSpeed);
    if (_parts.BackButton) _parts.BackButton->Click.Add(this, &SettingsPanel::Close);
    // Subscribed here and kept until OnDestroy, not tied to enabling, because the panel has to
    // hear this event while it is inactive.
    EventBus<PressSettingsEvent>::AddListener(this, &SettingsPanel::OnPressSettings);
    GetGameObject().SetActive(false);
}

void SettingsPanel::OnPressSettings(const PressSettingsEvent&) { Open(); }

void SettingsPanel::Open() {
    // Everything is read afresh before the panel is activated, so a setting changed elsewhere
    // since the last opening shows correctly from the start.
    for (const Toggle& toggle : _parts.Toggles) ShowState(toggle);
    ShowDifficulty();
    ShowSpeed();
    GetGameObject().SetActive(true);
}

void SettingsPanel::Close() {
    // Hidden before the event is raised, so its listeners already find the panel inactive.
    GetGameObject().SetActive(false);
    _closedEvent.Invoke();
}

void SettingsPanel::OnClickToggle(size_t index) {
    const Toggle& toggle = _parts.Toggles[index];
    // The new value is the opposite of the stored one, not of what the button displays.
    PlayerOptions::Set(toggle.Setting, !PlayerOptions::IsOn(toggle.Setting));
    ShowState(toggle);
}

void SettingsPanel::OnClickDifficulty() {
    using Services::Data::Player::PlayerDifficulty;
    // Next steps on from the stored difficulty, so repeated taps walk through the choices one by
    // one.
    PlayerDifficulty::Set(PlayerDifficulty::Next(PlayerDifficulty::Stored()));
    ShowDifficulty();
}

void SettingsPanel::ShowDifficulty() const {
    using Services::Data::Player::PlayerDifficulty;
    if (!_parts.DifficultyButton) return;
    // The caption sits on a child object of the button; with no text there, the setting still
    // changes and only the label is skipped.
    if (auto* label = _parts.DifficultyButton->GetGameObject().GetComponentInChildren<Engine::Text>())
        label->SetText("DIFFICULTY: " + PlayerDifficulty::Caption(PlayerDifficulty::Stored()));
}

void SettingsPanel::OnClickSpeed() {
    PlayerOptions::SetGameSpeed(PlayerOptions::NextGameSpeed());
    ShowSpeed();
}

void SettingsPanel::ShowSpeed() const {
    if (!_parts.SpeedButton) return;
    if (auto* label = _parts.SpeedButton->GetGameObject().GetComponentInChildren<Engine::Text>())
        label->SetText("SPEED: " + std::to_string(PlayerOptions::GameSpeed()) + " %");
}

// A switch for vibration on a device that has none would promise what the device cannot give.
bool SettingsPanel::IsOffered(Option setting) {
    // Only vibration depends on the device. A world without a haptics object counts as having
    // none, just like one whose device reports itself unavailable.
    if (setting != Option::VIBRATION) return true;
    const Engine::HapticsDevice* haptics = Engine::World::Current().Haptics();
    return haptics && haptics->IsAvailable();
}

void SettingsPanel::ShowState(const Toggle& toggle) const {
    if (!toggle.Button) return;
    // Decided again on each call, so the button appears or goes with what the device reports at
    // that moment. Its colour and caption are updated even when it is hidden.
    toggle.Button->GetGameObject().SetActive(IsOffered(toggle.Setting));
    const bool isOn = PlayerOptions::IsOn(toggle.Setting);
    if (auto* image = toggle.Button->GetComponent<Engine::Image>()) image->SetColor(isOn ? ON_COLOR : OFF_COLOR);
    if (auto* label = toggle.Button->GetGameObject().GetComponentInChildren<Engine::Text>())
        label->SetText(std::string(toggle.Caption) + (isOn ? ": ON" : ": OFF"));
}

void SettingsPanel::OnDestroy() {
    // A lambda cannot be named again for removal, so the index key stands in for it. The order of
    // Toggles must therefore stay as it was in Init.
    for (size_t i = 0; i < _parts.Toggles.size(); ++i)
        if (_parts.Toggles[i].Button) _parts.Toggles[i].Button->Click.Remove(this, static_cast<int>(i));
    if (_parts.DifficultyButton) _parts.DifficultyButton->Click.Remove(this, &SettingsPanel::OnClickDifficulty);
    if (_parts.SpeedButton) _parts.SpeedButton->Click.Remove(this, &SettingsPanel::OnClickSpeed);
    if (_parts.BackButton) _parts.BackButton->Click.Remove(this, &SettingsPanel::Close);
    EventBus<PressSettingsEvent>::RemoveListener(this, &SettingsPanel::OnPressSettings);
}

}  // namespace Gameplay::UI::Screen
