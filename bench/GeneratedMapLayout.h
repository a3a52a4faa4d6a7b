#pragma once
// A generated rectangular level layout for the map benchmarks: `columns` x `rows` flat-top hexes
// (axial coordinates shifted so the map is a rectangle, not a rhombus), BLUE holding the west
// third, RED the east third and the middle third shared out between NEUTRAL and unowned nodes,
// with one node in seven a TRANSIT node. The same seed gives the same map.
#include "Scenes/LevelLayout.h"

#include <random>

namespace Bench {

inline Scenes::LevelLayout GeneratedMapLayout(int columns, int rows, unsigned seed) {
    using Core::NodeType;
    using Core::RaceType;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 6);
    Scenes::LevelLayout layout;
    for (int q = 0; q < columns; ++q) {
        for (int row = 0; row < rows; ++row) {
            Scenes::LevelLayout::Node node;
            node.Q = q;
            node.R = row - q / 2;
            const int roll = pick(random);
            node.Type = roll == 0 ? NodeType::TRANSIT : NodeType::BUILD;
            if (q < columns / 3)
                node.Owner = RaceType::BLUE;
            else if (q >= columns - columns / 3)
                node.Owner = RaceType::RED;
            else
                node.Owner = roll % 2 == 0 ? RaceType::NEUTRAL : RaceType::NONE;
            layout.Nodes.push_back(node);
        }
    }
    return layout;
}

}  // namespace Bench
