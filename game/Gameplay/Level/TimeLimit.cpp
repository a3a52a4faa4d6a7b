// Deciding the level at its time limit.
#include "Gameplay/Level/TimeLimit.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Gameplay::Level {

// Stores the end as an absolute game time: a start at 12 with a limit of 480 ends at 492.
TimeLimit::TimeLimit(float limit, float start, Map::MapController& map, Core::RaceType player,
                     std::vector<Core::RaceType> opponents)
    : _endsAt(start + limit), _map(map), _player(player), _opponents(std::move(opponents)) {}

int TimeLimit::NodesOf(Core::RaceType race) const {
    const auto& nodes = _map->Nodes();
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [race](const auto* node) { return node->MyOwner() == race; }));
}

// A strict comparison: with 40 units each, 6 nodes beat 5, but with nodes level too neither side
// is ahead of the other.
bool TimeLimit::IsAhead(Core::RaceType race, Core::RaceType other) const {
    const int units = _map->GetUnitsCount(race);
    const int otherUnits = _map->GetUnitsCount(other);
    if (units != otherUnits) return units > otherUnits;
    return NodesOf(race) > NodesOf(other);
}

// Needs at least one opponent for front(). An opponent replaces the best so far only when strictly
// ahead, so the earlier one in the list keeps a tie; the player must in turn be strictly ahead of
// that best one.
Core::RaceType TimeLimit::Leader() const {
    Core::RaceType opponent = _opponents.front();
    for (Core::RaceType other : _opponents)
        if (IsAhead(other, opponent)) opponent = other;
    return IsAhead(_player, opponent) ? _player : opponent;
}

void TimeLimit::OnFrame(float now) {
    // The winner check leaves an earlier decision alone and keeps the notice from being repeated
    // on later frames.
    if (!_map || _map->IsWinnerExist() || now < _endsAt) return;
    Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RaiseRegistrationInfo({"TIME IS UP"});
    _map->DecideWinner(Leader());
}

// Rounds up, so 0.2 seconds left still shows as 1 and zero appears only when the time has run out;
// negative time is clamped to 0.
int TimeLimit::ShownSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(0.0f, seconds))); }

std::string TimeLimit::Face(float seconds) {
    // Rounding before the split carries into the minutes: 59.5 becomes 60 and reads "1:00", not
    // "0:60".
    const int whole = ShownSeconds(seconds);
    char face[16];
    std::snprintf(face, sizeof face, "%d:%02d", whole / 60, whole % 60);
    return face;
}

}  // namespace Gameplay::Level
