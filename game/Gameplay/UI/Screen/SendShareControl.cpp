// The share control's taps and label.
#include "Gameplay/UI/Screen/SendShareControl.h"

#include "Services/Events/EventBus.h"

#include <fmt/format.h>

namespace Gameplay::UI::Screen {

// Passes taps to the map and prints the share the map reports. The component keeps no copy of the
// share: OnClick reads the current one from the map and sets the next, and the label follows
// through OnShareChanged. The start listener comes and goes with enabling, while the map listener
// stays from Setup until OnDestroy.
std::string SendShareControl::Label(Map::SendShare share) { return fmt::format("SEND {0}%", Map::SharePercent(share)); }

void SendShareControl::SetParts(Engine::Button& button, Engine::Text& label) {
    _button = button;
    _label = label;
    button.Click.Add(this, &SendShareControl::OnClick);
}

void SendShareControl::Setup(Map::MapController& map, std::function<Core::RaceType()> playerRace) {
    _map = map;
    _playerRace = std::move(playerRace);
    map.SendShareChangedEvent().Add(this, &SendShareControl::OnShareChanged);
}

using StartBus = Services::Events::EventBus<Services::Events::StartGameEvent>;

void SendShareControl::OnEnable() { StartBus::AddListener(this, &SendShareControl::OnStartGameHandler); }

void SendShareControl::OnDisable() { StartBus::RemoveListener(this, &SendShareControl::OnStartGameHandler); }

void SendShareControl::OnStartGameHandler(const Services::Events::StartGameEvent&) {
    // The race is asked for here and not in Setup, where it may not be known yet.
    if (_map && _label && _playerRace) _label->SetText(Label(_map->SendShareOf(_playerRace())));
}

void SendShareControl::OnDestroy() {
    if (_map) _map->SendShareChangedEvent().Remove(this, &SendShareControl::OnShareChanged);
}

void SendShareControl::OnClick() {
    if (!_map || !_playerRace) return;
    const Core::RaceType race = _playerRace();
    _map->SetSendShare(race, Map::NextShare(_map->SendShareOf(race)));
}

void SendShareControl::OnShareChanged(Core::RaceType race, Map::SendShare share) {
    // The map reports changes for every race, so those of other races are filtered out.
    if (_label && _playerRace && race == _playerRace()) _label->SetText(Label(share));
}

}  // namespace Gameplay::UI::Screen
