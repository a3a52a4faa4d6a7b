#pragma once
// Measures of a level's board that tell what kind of board it is, read off its layout alone: how
// much of a hexagon it fills (the first levels were all filled hexagons, and a board that differs
// is the point of the campaign and of the daily boards), how far apart its nodes lie over the
// board, and which nodes are chokepoints between two starts.
#include "Core/RaceType.h"
#include "Scenes/LevelLayout.h"

#include <vector>

namespace Scenes {

class BoardShape {
public:
    // A board filling this share of the smallest hexagon around it is a filled hexagon.
    static constexpr double FILLED_HEXAGON = 0.9;
    static constexpr int UNREACHED = -1;

    explicit BoardShape(const LevelLayout& layout);

    // The nodes over the hexes of the smallest hexagon that holds the board, centred on one of
    // its nodes (the best centre): 1 for a whole hexagon.
    double HexagonFill() const;
    bool IsFilledHexagon() const { return HexagonFill() >= FILLED_HEXAGON; }
    // Taller (along z) than wide (along x), measured between the outermost node centres.
    bool IsPortrait() const;
    // Steps from node `from` to every node, moving between neighbours; UNREACHED where no way leads.
    std::vector<int> Hops(int from) const;
    // The nodes, other than the starts, whose loss cuts every start of `first` from every start of
    // `second`: taken by the other side, no way is left between the two.
    std::vector<int> Chokepoints(Core::RaceType first, Core::RaceType second) const;
    // The nodes a race starts with, in layout order.
    std::vector<int> StartsOf(Core::RaceType race) const;

private:
    // Hops from `from` over the board without node `removed` (or with every node when it is none).
    std::vector<int> HopsWithout(int from, int removed) const;

    const LevelLayout& _layout;
    std::vector<LevelLayout::Sides> _sides;
};

}  // namespace Scenes
