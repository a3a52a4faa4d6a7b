// Reading the map's state and the sums a player makes over it.
#include "Gameplay/AI/AutoMapView.h"

#include "Gameplay/Map/NodeKindRules.h"

#include <algorithm>

namespace Gameplay::AI {

using Core::RaceType;
using Core::WarriorLevel;

// Neighbours and Produces are read here once and not renewed by Refresh; the other fields keep
// their defaults until the first Refresh. An index here is the node's position in the map's list.
AutoMapView::AutoMapView(Gameplay::Map::MapController& map, Core::RaceType me) : _map(map), _me(me) {
    const auto& nodes = map.Nodes();
    _nodes.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Gameplay::Map::INode& neighbour : nodes[i]->Neighbours())
            _nodes[i].Neighbours.push_back(neighbour.Index());
        _nodes[i].Produces = Gameplay::Map::NodeKindRules::Produces(nodes[i]->Type());
    }
}

// Writes into the slots made by the constructor, so the map's node list must not have grown since.
bool AutoMapView::Refresh() {
    if (!_map) return false;
    const auto& nodes = _map->Nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Gameplay::Map::MapNode& source = *nodes[i];
        AutoNode& node = _nodes[i];
        node.Owner = source.MyOwner();
        node.Level = source.MyLevel();
        node.Units = source.UnitCount();
        node.Capacity = source.Stats().MaxUnitAmount();
        node.UpgradeCost = source.Stats().GetUpgradeThreshold();
        node.CanUpgrade = source.IsCanUpgrade();
        node.AtTopLevel = source.Stats().Level() >= source.Stats().MaxLevels();
        node.Position = source.MyPosition();
        node.SendAmount = source.SendAmount();
        // Asked on behalf of _me, so a node of another race carries a refusal and CanSend turns it
        // down.
        node.Refusal = _map->CheckSender(source, _me);
    }
    return true;
}

bool AutoMapView::IsEnemy(int index) const {
    const Core::RaceType owner = Node(index).Owner;
    return owner != _me && owner != Core::RaceType::NONE && owner != Core::RaceType::NEUTRAL;
}

bool AutoMapView::HasEnemyNeighbour(int index) const {
    const auto& neighbours = Node(index).Neighbours;
    return std::any_of(neighbours.begin(), neighbours.end(), [this](int n) { return IsEnemy(n); });
}

// A node without neighbours counts as interior too, since all_of holds for an empty list.
bool AutoMapView::IsInterior(int index) const {
    const auto& neighbours = Node(index).Neighbours;
    return std::all_of(neighbours.begin(), neighbours.end(), [this](int n) { return IsMine(n); });
}

bool AutoMapView::CanSend(int index) const {
    const AutoNode& node = Node(index);
    return node.Refusal == Core::SendRefusal::NONE && node.SendAmount > 0;
}

float AutoMapView::RemovalPerUnit(int defender, Core::RaceType attacker, Core::WarriorLevel level) const {
    return _map ? _map->Nodes()[static_cast<size_t>(defender)]->Stats().RemovalPerUnit(attacker, level) : 0.0f;
}

// Sums the neighbours' sends at the removal rate this node has against each. Two enemies sending
// 10 and 6 units at 0.5 each make a pressure of 8. Whether a neighbour is cooling down is not
// looked at, so this is a cautious figure.
float AutoMapView::EnemyPressure(int index) const {
    float pressure = 0.0f;
    for (int neighbour : Node(index).Neighbours) {
        if (!IsEnemy(neighbour)) continue;
        const AutoNode& enemy = Node(neighbour);
        // A BASE node sends nothing, so it adds no threat.
        if (enemy.Level == Core::WarriorLevel::BASE) continue;
        pressure += static_cast<float>(SendAmount(neighbour)) * RemovalPerUnit(index, enemy.Owner, enemy.Level);
    }
    return pressure;
}

int AutoMapView::UnitsAfter(int index, float seconds) const {
    return _map->Nodes()[static_cast<size_t>(index)]->UnitsAfter(seconds);
}

// Passing _me limits the routes to this player's own nodes.
void AutoMapView::HopsTo(int target, std::vector<int>& hops) const {
    _map->FewestHopsTo(*_map->Nodes()[static_cast<size_t>(target)], _me, hops);
}

}  // namespace Gameplay::AI
