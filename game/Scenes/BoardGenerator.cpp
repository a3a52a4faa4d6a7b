// Board growth: islands by random accretion, holes, transit bridges, starts at the ends of the
// longest way, neutral nodes.
#include "Scenes/BoardGenerator.h"

#include "Scenes/BoardShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace Scenes {
namespace {

using Core::NodeType;
using Core::RaceType;
using Hex = std::pair<int32_t, int32_t>;  // axial (q, r)

constexpr int ISLAND_GAP = 2;         // rows of water between two islands, crossed by a bridge
constexpr int HOLE_EVERY = 12;        // land nodes per hole punched inside an island
constexpr int NEUTRAL_CLEARANCE = 2;  // hops a neutral node keeps from either start

// Draws in [low, high] from the raw generator, the same on every platform.
class Draws {
public:
    explicit Draws(uint32_t seed) : _engine(seed) {}
    int Between(int low, int high) { return low + static_cast<int>(_engine() % static_cast<uint32_t>(high - low + 1)); }
    template <typename T>
    const T& Among(const std::vector<T>& items) {
        return items[static_cast<size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937 _engine;
};

// The height of a hex on the board's column grid: rows up from the middle, the odd columns half
// a row higher (doubled, so it stays whole).
int DoubledRow(const Hex& hex) { return 2 * hex.second + hex.first; }

Hex Beside(const Hex& hex, const LevelLayout::Step& step) { return {hex.first + step.Q, hex.second + step.R}; }

class Board {
public:
    Board(const BoardGenerator::Plan& plan, Draws& draws) : _plan(plan), _draws(draws) {}

    LevelLayout Grow() {
        const int islands = _draws.Between(1, _plan.MaxIslands);
        const int nodes = _draws.Between(_plan.MinNodes, _plan.MaxNodes);
        int baseRow = 0;
        for (int island = 0; island < islands; ++island) {
            const std::set<Hex> grown = GrowIsland(baseRow, nodes / islands);
            if (island > 0) Bridge(grown);
            _land.insert(grown.begin(), grown.end());
            baseRow = TopRow(grown) + 2 * (ISLAND_GAP + 1);
        }
        return Placed();
    }

private:
    // An island grown hex by hex from the column grid's middle at `baseRow` (doubled rows): each
    // step adds a hex drawn among those beside it, inside the band of columns and above the row.
    std::set<Hex> GrowIsland(int baseRow, int size) {
        const Hex seed{0, baseRow / 2};
        std::set<Hex> island{seed};
        std::vector<Hex> frontier;
        AddFrontier(seed, island, baseRow, frontier);
        while (static_cast<int>(island.size()) < size && !frontier.empty()) {
            const Hex next = _draws.Among(frontier);
            frontier.erase(std::remove(frontier.begin(), frontier.end(), next), frontier.end());
            island.insert(next);
            AddFrontier(next, island, baseRow, frontier);
        }
        PunchHoles(island);
        return island;
    }

    void AddFrontier(const Hex& hex, const std::set<Hex>& island, int baseRow, std::vector<Hex>& frontier) const {
        for (const auto& step : LevelLayout::NEIGHBOUR_STEPS) {
            const Hex next = Beside(hex, step);
            const bool inBand = std::abs(next.first) <= _plan.HalfWidth && DoubledRow(next) >= baseRow;
            if (inBand && !island.contains(next) && std::find(frontier.begin(), frontier.end(), next) == frontier.end())
                frontier.push_back(next);
        }
    }

    // Holes where a hex is ringed by land on all six sides, so the island stays in one piece.
    void PunchHoles(std::set<Hex>& island) {
        for (int hole = 0; hole < static_cast<int>(island.size()) / HOLE_EVERY; ++hole) {
            std::vector<Hex> inner;
            for (const Hex& hex : island)
                if (std::all_of(LevelLayout::NEIGHBOUR_STEPS.begin(), LevelLayout::NEIGHBOUR_STEPS.end(),
                                [&](const auto& step) { return island.contains(Beside(hex, step)); }))
                    inner.push_back(hex);
            if (inner.empty()) return;
            island.erase(_draws.Among(inner));
        }
    }

    static int TopRow(const std::set<Hex>& hexes) {
        int top = 0;
        for (const Hex& hex : hexes) top = std::max(top, DoubledRow(hex));
        return top;
    }

    // Transit hexes along the straight line from the new island to the nearest land below it,
    // each beside the one before, so the islands are joined in one piece.
    void Bridge(const std::set<Hex>& island) {
        std::pair<int, std::pair<Hex, Hex>> nearest{std::numeric_limits<int>::max(), {}};
        for (const Hex& from : island)
            for (const Hex& to : _land) nearest = std::min(nearest, {HexDistance(from, to), {from, to}});
        const auto [from, to] = nearest.second;
        for (int i = 1; i < nearest.first; ++i) {
            const Hex on = OnLine(from, to, static_cast<double>(i) / nearest.first);
            if (!_land.contains(on) && !island.contains(on)) _bridges.insert(on);
        }
    }

    static int HexDistance(const Hex& a, const Hex& b) {
        const int dq = a.first - b.first;
        const int dr = a.second - b.second;
        return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
    }

    // The hex a share `t` of the way from `a` to `b`, rounded in cube coordinates (nudged off the
    // edges between hexes, so that a line along an edge does not waver).
    static Hex OnLine(const Hex& a, const Hex& b, double t) {
        constexpr double NUDGE = 1e-6;
        const double q = a.first + (b.first - a.first) * t + NUDGE;
        const double r = a.second + (b.second - a.second) * t + NUDGE;
        const double s = -q - r;
        double roundedQ = std::round(q), roundedR = std::round(r);
        const double roundedS = std::round(s);
        const double offQ = std::abs(roundedQ - q), offR = std::abs(roundedR - r), offS = std::abs(roundedS - s);
        if (offQ > offR && offQ > offS)
            roundedQ = -roundedR - roundedS;
        else if (offR > offS)
            roundedR = -roundedQ - roundedS;
        return {static_cast<int32_t>(roundedQ), static_cast<int32_t>(roundedR)};
    }

    LevelLayout Placed() {
        LevelLayout layout;
        for (const Hex& hex : _land) layout.Nodes.push_back({hex.first, hex.second, NodeType::BUILD, RaceType::NONE});
        for (const Hex& hex : _bridges)
            layout.Nodes.push_back({hex.first, hex.second, NodeType::TRANSIT, RaceType::NONE});
        PlaceStarts(layout);
        PlaceNeutrals(layout);
        std::stable_sort(layout.Nodes.begin(), layout.Nodes.end(),
                         [](const auto& a, const auto& b) { return StartOrder(a.Owner) < StartOrder(b.Owner); });
        return layout;
    }

    static int StartOrder(RaceType owner) { return owner == RaceType::BLUE ? 0 : owner == RaceType::RED ? 1 : 2; }

    // The two ends of the longest way: the land node farthest from the bottom one, then the land
    // node farthest from that; the lower of the two is the player's.
    static void PlaceStarts(LevelLayout& layout) {
        const BoardShape shape(layout);
        const int bottom = FarthestLand(layout, std::vector<int>(layout.Nodes.size(), 0), Lowest(layout));
        const int end = FarthestLand(layout, shape.Hops(bottom), bottom);
        const int other = FarthestLand(layout, shape.Hops(end), end);
        const bool endIsLower = DoubledRow({layout.Nodes[end].Q, layout.Nodes[end].R}) <
                                DoubledRow({layout.Nodes[other].Q, layout.Nodes[other].R});
        layout.Nodes[static_cast<size_t>(endIsLower ? end : other)].Owner = RaceType::BLUE;
        layout.Nodes[static_cast<size_t>(endIsLower ? other : end)].Owner = RaceType::RED;
    }

    static int Lowest(const LevelLayout& layout) {
        int lowest = 0;
        for (int i = 1; i < static_cast<int>(layout.Nodes.size()); ++i)
            if (DoubledRow({layout.Nodes[i].Q, layout.Nodes[i].R}) <
                DoubledRow({layout.Nodes[lowest].Q, layout.Nodes[lowest].R}))
                lowest = i;
        return lowest;
    }

    // The land node with the most hops, the first in layout order among equals; `fallback` when
    // no land node counts more than it.
    static int FarthestLand(const LevelLayout& layout, const std::vector<int>& hops, int fallback) {
        int farthest = fallback;
        for (int i = 0; i < static_cast<int>(layout.Nodes.size()); ++i)
            if (layout.Nodes[i].Type == NodeType::BUILD && hops[i] > hops[farthest]) farthest = i;
        return farthest;
    }

    void PlaceNeutrals(LevelLayout& layout) {
        const BoardShape shape(layout);
        const std::vector<int> fromPlayer = shape.Hops(shape.StartsOf(RaceType::BLUE).front());
        const std::vector<int> fromBot = shape.Hops(shape.StartsOf(RaceType::RED).front());
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(layout.Nodes.size()); ++i)
            if (layout.Nodes[i].Type == NodeType::BUILD && layout.Nodes[i].Owner == RaceType::NONE &&
                fromPlayer[i] >= NEUTRAL_CLEARANCE && fromBot[i] >= NEUTRAL_CLEARANCE)
                open.push_back(i);
        for (int count = _draws.Between(_plan.MinNeutrals, _plan.MaxNeutrals); count > 0 && !open.empty(); --count) {
            const int chosen = _draws.Among(open);
            layout.Nodes[static_cast<size_t>(chosen)].Owner = RaceType::NEUTRAL;
            open.erase(std::remove(open.begin(), open.end(), chosen), open.end());
        }
    }

    const BoardGenerator::Plan& _plan;
    Draws& _draws;
    std::set<Hex> _land;
    std::set<Hex> _bridges;
};

}  // namespace

LevelLayout BoardGenerator::Grow(uint32_t seed, const Plan& plan) {
    Draws draws(seed);
    for (;;) {
        LevelLayout layout = Board(plan, draws).Grow();
        if (!BoardShape(layout).IsFilledHexagon()) return layout;
    }
}

}  // namespace Scenes
