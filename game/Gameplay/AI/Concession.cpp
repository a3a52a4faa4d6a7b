// Watching the opponent's share of the map and conceding for it.
#include "Gameplay/AI/Concession.h"

#include "Core/EnumNames.h"
#include "Core/UnitEnumNames.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include <algorithm>
#include <string>

namespace Gameplay::AI {

Concession::Concession(const Settings& settings, Map::MapController& map, Core::RaceType player,
                       Core::RaceType opponent)
    : _settings(settings), _map(map), _player(player), _opponent(opponent) {}

int Concession::NodesOf(Core::RaceType race) const {
    const auto& nodes = _map->Nodes();
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [race](const auto* node) { return node->MyOwner() == race; }));
}

// A map still mostly free or neutral is not yet won, however few nodes the opponent has taken:
// the player must also hold over half of all nodes.
bool Concession::IsPlainlyBeaten() const {
    const int playerNodes = NodesOf(_player);
    if (2 * static_cast<size_t>(playerNodes) <= _map->Nodes().size()) return false;
    const auto shareOf = [](int opponent, int player) {
        return opponent + player == 0 ? 0.0f : static_cast<float>(opponent) / static_cast<float>(opponent + player);
    };
    return shareOf(NodesOf(_opponent), playerNodes) < _settings.ConcedeShare &&
           shareOf(_map->GetUnitsCount(_opponent), _map->GetUnitsCount(_player)) < _settings.ConcedeShare;
}

void Concession::OnFrame(float now) {
    if (!_map || _map->IsWinnerExist()) return;
    if (!IsPlainlyBeaten()) {
        _beatenSince.reset();
        return;
    }
    if (!_beatenSince) _beatenSince = now;
    if (now - *_beatenSince < _settings.ConcedeAfter) return;
    const std::string name(Core::NameOf(_opponent));
    Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RaiseRegistrationInfo({name + " CONCEDES"});
    _map->DecideWinner(_player);
}

}  // namespace Gameplay::AI
