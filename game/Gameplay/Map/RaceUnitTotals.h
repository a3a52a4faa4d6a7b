#pragma once
// The units per owning race over all nodes of the map, kept up to date one node at a time: the
// map tells it each node's owner and unit count after every change of that node, and it adjusts
// the totals by the difference instead of summing the whole map again. The races come out in the
// order they first appear in the node array, as a walk over the map would meet them; NONE (an
// unowned node) is not a race here, NEUTRAL is. A race that owns nodes holding no units still has
// a total of 0; a race that owns no node has none.
#include "Core/RaceType.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Gameplay::Map {

class RaceUnitTotals {
public:
    struct Total {
        Core::RaceType Race;
        int Amount;
    };
    // At most one entry per owning race (every RaceType but NONE).
    using Totals = std::array<Total, Core::RACE_SLOTS - 1>;

    // Every node unowned and empty.
    explicit RaceUnitTotals(size_t nodeCount);

    // Node `index` is now owned by `owner` and holds `units`.
    void Set(size_t index, Core::RaceType owner, int units);

    // The races owning nodes, in order of first appearance, into `totals`; returns their number.
    size_t Get(Totals& totals) const;
    bool OwnsNodes(Core::RaceType race) const { return _races[Slot(race)].OwnedNodes > 0; }
    // The owner of node `index` as last set.
    Core::RaceType OwnerOf(size_t index) const { return _nodes[index].Owner; }

private:
    static size_t Slot(Core::RaceType race) { return static_cast<size_t>(race); }
    void Leave(size_t index, Core::RaceType owner);
    void Join(size_t index, Core::RaceType owner);

    struct Node {
        Core::RaceType Owner = Core::RaceType::NONE;
        int Units = 0;
    };
    struct Race {
        int Amount = 0;
        size_t OwnedNodes = 0;
        size_t FirstNode = 0;  // lowest index of an owned node, while OwnedNodes > 0
    };
    std::vector<Node> _nodes;
    std::array<Race, Core::RACE_SLOTS> _races{};
};

}  // namespace Gameplay::Map
