#pragma once
// Grows a board from a seed: one to three islands of organic outline, grown hex by hex inside a
// band of columns so that the board stands taller than wide, with a few holes, joined one above
// the other by bridges of transit nodes; the player starts at one end of the longest way over the
// board and the bot at the other, and a few neutral nodes stand between. The same seed and plan
// grow the same board on every platform (the draws are the raw output of a Mersenne Twister, whose
// sequence the language fixes, never a library's distribution). A board that comes out a filled
// hexagon is grown again from the next draw, so none is ever returned.
#include "Scenes/LevelLayout.h"

#include <cstdint>

namespace Scenes {

class BoardGenerator {
public:
    struct Plan {
        int MinNodes = 24;   // land nodes of all islands together, bridges not counted
        int MaxNodes = 36;
        int MaxIslands = 2;  // 1 to this many, drawn
        int HalfWidth = 3;   // columns either side of the middle an island may grow into
        int MinNeutrals = 2;
        int MaxNeutrals = 4;
    };

    // The board grown from `seed` by `plan`.
    static LevelLayout Grow(uint32_t seed, const Plan& plan);
};

}  // namespace Scenes
