// Scenario requests made through the map's IMapController face, as a player or the bot makes them.
#include "Simulation/ActionPlayer.h"

#include <variant>

namespace Simulation {

void ActionPlayer::RunDue(double now) {
    if (!_map) return;
    while (_next < _actions.size() && _actions[_next].T <= now + CLOCK_TOLERANCE) {
        const ScenarioAction& action = _actions[_next++];
        std::visit([this](const auto& request) { Run(request); }, action.Request);
    }
}

void ActionPlayer::Run(const SendAction& send) {
    ++_sendRequests;
    Gameplay::Map::IMapController& map = *_map;
    map.TryMoveUnitsToNode(Node(send.From), Node(send.To));
}

void ActionPlayer::Run(const UpgradeAction& upgrade) {
    ++_upgradeRequests;
    Gameplay::Map::IMapController& map = *_map;
    map.TryUpgradeNode(&Node(upgrade.Node), upgrade.Race);
}

// Indices were checked against the map's size when the scenario was read.
Gameplay::Map::MapNode& ActionPlayer::Node(int index) const { return *_map->Nodes().at(static_cast<size_t>(index)); }

} // namespace Simulation
