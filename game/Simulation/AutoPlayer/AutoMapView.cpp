// Reading the map's state and the sums a player makes over it.
#include "Simulation/AutoPlayer/AutoMapView.h"

#include <algorithm>
#include <cmath>

namespace Simulation {

using Gameplay::Units::RaceType;
using Gameplay::Units::WarriorLevel;

// Keeps a plain copy of the map for the autoplayer to calculate on. Neighbours and node kind are
// copied once here, and Refresh overwrites the values that change during play, so the queries
// answer for the moment of the last Refresh. When it returns false the map is gone and the copy is
// out of date. RemovalPerUnit is the exception that still asks the live map, for its damage
// figures.
AutoMapView::AutoMapView(Gameplay::Map::MapController& map, RaceType me, AutoRules rules)
    : _map(map), _me(me), _rules(rules) {
    const auto& nodes = map.Nodes();
    _nodes.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Gameplay::Map::INode& neighbour : nodes[i]->Neighbours())
            _nodes[i].Neighbours.push_back(neighbour.Index());
        _nodes[i].Produces = nodes[i]->Type() == Gameplay::Map::NodeType::BUILD;
    }
    _queue.reserve(nodes.size());
}

bool AutoMapView::Refresh() {
    if (!_map) return false;
    const auto& nodes = _map->Nodes();
    // Both lists are walked by the same index, so the map must keep the node count and order it
    // had at construction.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Gameplay::Map::MapNode& source = *nodes[i];
        AutoNode& node = _nodes[i];
        node.Owner = source.MyOwner();
        node.Level = source.MyLevel();
        node.Units = source.UnitCount();
        node.Capacity = source.Stats().MaxUnitAmount();
        node.UpgradeCost = source.Stats().GetUpgradeThreshold();
        node.CanUpgrade = source.IsCanUpgrade();
        node.Restored = source.IsRestored();
        node.AtTopLevel = source.Stats().Level() >= source.Stats().MaxLevels();
        node.Position = source.MyPosition();
    }
    return true;
}

bool AutoMapView::IsEnemy(int index) const {
    const RaceType owner = Node(index).Owner;
    return owner != _me && owner != RaceType::NONE && owner != RaceType::NEUTRAL;
}

bool AutoMapView::HasEnemyNeighbour(int index) const {
    const auto& neighbours = Node(index).Neighbours;
    return std::any_of(neighbours.begin(), neighbours.end(), [this](int n) { return IsEnemy(n); });
}

bool AutoMapView::IsInterior(int index) const {
    const auto& neighbours = Node(index).Neighbours;
    // True as well for a node without neighbours, since all_of holds on an empty range.
    return std::all_of(neighbours.begin(), neighbours.end(), [this](int n) { return IsMine(n); });
}

bool AutoMapView::CanSend(int index) const {
    const AutoNode& node = Node(index);
    // The lower bound of 1 keeps an empty node from sending even if the rule's minimum is 0 or
    // negative.
    return node.Owner == _me && node.Level != WarriorLevel::BASE && node.Restored &&
           node.Units >= std::max(1, _rules.MinAmountInNode) && SendAmount(index) > 0;
}

float AutoMapView::RemovalPerUnit(int defender, RaceType attacker, WarriorLevel level) const {
    if (!_map) return 0.0f;
    const float damage =
        _map->Nodes()[static_cast<size_t>(defender)]->Stats().CalculateDamage(Node(defender).Owner, attacker, level);
    // Zero or negative damage would keep the loop below from ever reaching 1; written this way the
    // test also stops NaN.
    if (!(damage > 0.0f)) return 0.0f;
    float accumulated = 0.0f;
    int hits = 0;
    // Damage adds up over hits until at least one whole unit falls, and the fraction left over is
    // dropped. Damage 0.4 needs 3 hits to reach 1.2, which removes 1 unit, so each attacker is
    // worth 1/3. Damage 2.5 needs one hit and gives 2.
    while (accumulated < 1.0f) {
        accumulated += damage;
        ++hits;
    }
    return std::floor(accumulated) / static_cast<float>(hits);
}

float AutoMapView::EnemyPressure(int index) const {
    float pressure = 0.0f;
    for (int neighbour : Node(index).Neighbours) {
        if (!IsEnemy(neighbour)) continue;
        const AutoNode& enemy = Node(neighbour);
        if (enemy.Level == WarriorLevel::BASE) continue;
        // The sum assumes that all enemy neighbours send at once: one sending 10 units worth 1/3
        // each adds about 3.3 defenders lost.
        pressure += static_cast<float>(SendAmount(neighbour)) * RemovalPerUnit(index, enemy.Owner, enemy.Level);
    }
    return pressure;
}

int AutoMapView::UnitsAfter(int index, float seconds) const {
    const AutoNode& node = Node(index);
    const bool producing = node.Produces && node.Owner != RaceType::NONE && node.Level != WarriorLevel::BASE;
    // Testing the delay also protects the division below from zero.
    if (!producing || _rules.SpawnUnitDelay <= 0.0f) return node.Units;
    // Only finished units count: 5 seconds at a delay of 2 give 2 units, and a node holding 19 of
    // 20 ends at 20.
    const int produced = static_cast<int>(seconds / _rules.SpawnUnitDelay);
    return std::min(node.Capacity, node.Units + produced);
}

void AutoMapView::HopsTo(int target, std::vector<int>& hops) const {
    // UNREACHABLE doubles as the mark for nodes not visited yet. Nodes cut off from the target by
    // foreign ones keep it.
    hops.assign(_nodes.size(), UNREACHABLE);
    _queue.clear();
    // The search starts from the target's own neighbours because the target itself need not be
    // mine.
    for (int neighbour : Node(target).Neighbours) {
        if (!IsMine(neighbour) || neighbour == target) continue;
        hops[static_cast<size_t>(neighbour)] = 1;
        _queue.push_back(neighbour);
    }
    // Walked by index because the queue grows inside the loop. Nodes are taken in order of
    // distance, so the first value set is the shortest: an owned neighbour of the target gets 1,
    // an owned node behind it 2. Skipping the target keeps routes from passing through it. The
    // queue is a shared member, so calls on one view must not overlap.
    for (size_t head = 0; head < _queue.size(); ++head) {
        const int current = _queue[head];
        for (int next : Node(current).Neighbours) {
            if (next == target || !IsMine(next) || hops[static_cast<size_t>(next)] != UNREACHABLE) continue;
            hops[static_cast<size_t>(next)] = hops[static_cast<size_t>(current)] + 1;
            _queue.push_back(next);
        }
    }
}

} // namespace Simulation
