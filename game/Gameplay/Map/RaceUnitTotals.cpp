// Per-race totals adjusted by each node's change, and the lowest owned index of every race.
#include "Gameplay/Map/RaceUnitTotals.h"

#include <algorithm>

namespace Gameplay::Map {

using Core::RaceType;

// Keeps unit totals and owned-node counts per race up to date, so that reading them needs no walk
// over the nodes. Set takes a node's old units from its old owner, moves ownership through Leave
// and Join, then adds the new units. Get lists the races that own a node, ordered by their lowest
// owned index.
RaceUnitTotals::RaceUnitTotals(size_t nodeCount) : _nodes(nodeCount) {}

void RaceUnitTotals::Set(size_t index, Core::RaceType owner, int units) {
    Node& node = _nodes[index];
    // A node going from RED with 5 units to BLUE with 8 takes 5 from RED here and adds 8 to BLUE
    // at the end.
    _races[Slot(node.Owner)].Amount -= node.Units;
    if (node.Owner != owner) {
        Leave(index, node.Owner);
        node.Owner = owner;
        Join(index, owner);
    }
    node.Units = units;
    _races[Slot(owner)].Amount += units;
}

void RaceUnitTotals::Leave(size_t index, Core::RaceType owner) {
    Race& race = _races[Slot(owner)];
    // When the last node goes, FirstNode is left stale; Join overwrites it when the count rises
    // from 0.
    if (owner == Core::RaceType::NONE || --race.OwnedNodes == 0 || race.FirstNode != index) return;
    // The race's first node left it: the next one it owns is further on (it still owns one).
    const auto next = std::find_if(_nodes.begin() + static_cast<std::ptrdiff_t>(index) + 1, _nodes.end(),
                                   [owner](const Node& node) { return node.Owner == owner; });
    race.FirstNode = static_cast<size_t>(next - _nodes.begin());
}

void RaceUnitTotals::Join(size_t index, Core::RaceType owner) {
    Race& race = _races[Slot(owner)];
    if (owner == Core::RaceType::NONE) return;
    if (race.OwnedNodes++ == 0 || index < race.FirstNode) race.FirstNode = index;
}

size_t RaceUnitTotals::Get(Totals& totals) const {
    size_t count = 0;
    // Starts after NONE, so units on unowned nodes are summed but not reported.
    for (size_t slot = Slot(Core::RaceType::NONE) + 1; slot < _races.size(); ++slot) {
        const Race& race = _races[slot];
        if (race.OwnedNodes > 0) totals[count++] = Total{static_cast<Core::RaceType>(slot), race.Amount};
    }
    std::sort(totals.begin(), totals.begin() + static_cast<std::ptrdiff_t>(count),
              [this](const Total& a, const Total& b) {
                  // A node has one owner, so two listed races never tie.
                  return _races[Slot(a.Race)].FirstNode < _races[Slot(b.Race)].FirstNode;
              });
    return count;
}

}  // namespace Gameplay::Map
