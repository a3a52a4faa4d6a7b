// Deciding the level at its time limit.
#include "Gameplay/Level/TimeLimit.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Gameplay::Level {

TimeLimit::TimeLimit(float limit, float start, Map::MapController& map, Units::RaceType player,
                     std::vector<Units::RaceType> opponents)
    : _endsAt(start + limit), _map(map), _player(player), _opponents(std::move(opponents)) {}

int TimeLimit::NodesOf(Units::RaceType race) const {
    const auto& nodes = _map->Nodes();
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [race](const auto* node) { return node->MyOwner() == race; }));
}

bool TimeLimit::IsAhead(Units::RaceType race, Units::RaceType other) const {
    const int units = _map->GetUnitsCount(race);
    const int otherUnits = _map->GetUnitsCount(other);
    if (units != otherUnits) return units > otherUnits;
    return NodesOf(race) > NodesOf(other);
}

Units::RaceType TimeLimit::Leader() const {
    Units::RaceType opponent = _opponents.front();
    for (Units::RaceType other : _opponents)
        if (IsAhead(other, opponent)) opponent = other;
    return IsAhead(_player, opponent) ? _player : opponent;
}

void TimeLimit::OnFrame(float now) {
    if (!_map || _map->IsWinnerExist() || now < _endsAt) return;
    Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RaiseRegistrationInfo({"TIME IS UP"});
    _map->DecideWinner(Leader());
}

int TimeLimit::ShownSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(0.0f, seconds))); }

std::string TimeLimit::Face(float seconds) {
    const int whole = ShownSeconds(seconds);
    char face[16];
    std::snprintf(face, sizeof face, "%d:%02d", whole / 60, whole % 60);
    return face;
}

}  // namespace Gameplay::Level
