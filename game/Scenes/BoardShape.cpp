// Board measures over the layout's hexes and sides.
#include "Scenes/BoardShape.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

namespace Scenes {
namespace {

// Measures a board from its layout, treating the nodes as a graph joined by their neighbour sides.
// A node is known throughout by its index in the layout's node list, which the sides, hop counts
// and results share. Hop counts come from one breadth-first search that can leave a node out, and
// the chokepoint search repeats it for each candidate. The fill and portrait measures need only
// the hex positions.
constexpr int NO_NODE_REMOVED = -1;

// Hexes between two axial positions.
int HexDistance(const LevelLayout::Node& a, const LevelLayout::Node& b) {
    const int dq = a.Q - b.Q;
    const int dr = a.R - b.R;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

// One centre plus rings of 6, 12, 18 and so on: radius 0 gives 1, radius 2 gives 19, radius 3
// gives 37.
double HexesWithin(int radius) { return 3.0 * radius * radius + 3.0 * radius + 1.0; }

}  // namespace

// Keeps a reference, so the layout must outlive this object, with its node list unchanged or
// `_sides` no longer matches it.
BoardShape::BoardShape(const LevelLayout& layout) : _layout(layout), _sides(layout.NeighbourSides()) {}

double BoardShape::HexagonFill() const {
    double best = 0.0;
    for (const LevelLayout::Node& centre : _layout.Nodes) {
        int radius = 0;
        // The farthest node sets the radius, so a whole hexagon of 37 nodes scores 37/37 from its
        // middle but 37/127 from a corner.
        for (const LevelLayout::Node& node : _layout.Nodes) radius = std::max(radius, HexDistance(centre, node));
        best = std::max(best, static_cast<double>(_layout.Nodes.size()) / HexesWithin(radius));
    }
    return best;
}

bool BoardShape::IsPortrait() const {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (const LevelLayout::Node& node : _layout.Nodes) {
        const glm::vec3 at = LevelLayout::HexPosition(node.Q, node.R);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.z);
        top = std::max(top, at.z);
    }
    return top - bottom > right - left;
}

std::vector<int> BoardShape::Hops(int from) const { return HopsWithout(from, NO_NODE_REMOVED); }

std::vector<int> BoardShape::HopsWithout(int from, int removed) const {
    std::vector<int> hops(_layout.Nodes.size(), UNREACHED);
    // First in, first out: nodes are reached in order of distance, so the first count written is
    // the shortest and is never revised.
    std::deque<int> open{from};
    hops[static_cast<size_t>(from)] = 0;
    while (!open.empty()) {
        const int node = open.front();
        open.pop_front();
        for (const int32_t next : _sides[static_cast<size_t>(node)]) {
            if (next == LevelLayout::NO_NODE || next == removed || hops[static_cast<size_t>(next)] != UNREACHED)
                continue;
            hops[static_cast<size_t>(next)] = hops[static_cast<size_t>(node)] + 1;
            open.push_back(next);
        }
    }
    return hops;
}

std::vector<int> BoardShape::StartsOf(Core::RaceType race) const {
    std::vector<int> starts;
    for (size_t i = 0; i < _layout.Nodes.size(); ++i)
        if (_layout.Nodes[i].Owner == race) starts.push_back(static_cast<int>(i));
    return starts;
}

std::vector<int> BoardShape::Chokepoints(Core::RaceType first, Core::RaceType second) const {
    const std::vector<int> from = StartsOf(first);
    const std::vector<int> to = StartsOf(second);
    std::vector<int> chokepoints;
    if (from.empty() || to.empty()) return chokepoints;
    for (int node = 0; node < static_cast<int>(_layout.Nodes.size()); ++node) {
        const auto owner = _layout.Nodes[static_cast<size_t>(node)].Owner;
        if (owner == first || owner == second) continue;
        // Without this node, no start of `first` may reach any start of `second`. If the two are
        // already apart, every node that is not a start passes.
        const bool cut = std::all_of(from.begin(), from.end(), [&](int start) {
            const std::vector<int> hops = HopsWithout(start, node);
            return std::none_of(to.begin(), to.end(),
                                [&](int end) { return hops[static_cast<size_t>(end)] != UNREACHED; });
        });
        if (cut) chokepoints.push_back(node);
    }
    return chokepoints;
}

}  // namespace Scenes
