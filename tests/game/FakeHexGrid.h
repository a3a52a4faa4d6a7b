#pragma once
// A rectangular map of FakeNodes laid out as the game lays out its levels: flat-top hexes 16 world
// units apart in the x-z plane, each node's neighbours in the order of the six search directions
// (north, south, north-east, north-west, south-west, south-east). Optional holes, position
// jitter (so step costs differ) and random owners make varied maps from a seed; path-finding
// tests and the path benchmark share it.
#include "FakeNode.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace Testing {

class FakeHexGrid {
public:
    struct Options {
        int Columns = 1;
        int Rows = 1;
        unsigned Seed = 1;
        float HoleShare = 0.0f;  // share of cells left without a node
        float Jitter = 0.0f;     // largest shift of a node along x and z, world units
    };

    FakeHexGrid(Engine::World& world, const Options& options) : _random(options.Seed) {
        std::vector<int> cellToNode(static_cast<size_t>(options.Columns * options.Rows), -1);
        std::uniform_real_distribution<float> share(0.0f, 1.0f);
        std::uniform_real_distribution<float> shift(-options.Jitter, options.Jitter);
        for (int column = 0; column < options.Columns; ++column) {
            for (int row = 0; row < options.Rows; ++row) {
                if (share(_random) < options.HoleShare) continue;
                const glm::vec3 position(COLUMN_STEP * static_cast<float>(column) + shift(_random), 0.0f,
                                         SPACING * (static_cast<float>(row) + 0.5f * static_cast<float>(column & 1)) +
                                             shift(_random));
                cellToNode[static_cast<size_t>(column * options.Rows + row)] = static_cast<int>(_nodes.size());
                _nodes.push_back(std::make_unique<FakeNode>(world, static_cast<int>(_nodes.size()), position));
            }
        }
        for (int column = 0; column < options.Columns; ++column)
            for (int row = 0; row < options.Rows; ++row)
                if (int node = cellToNode[static_cast<size_t>(column * options.Rows + row)]; node >= 0)
                    LinkNeighbours(*_nodes[static_cast<size_t>(node)], column, row, options, cellToNode);
        for (const auto& node : _nodes) _pointers.push_back(node.get());
    }

    // Gives every node a random owner: RED, BLUE, NEUTRAL or NONE with the given weights.
    void ScatterOwners(double red, double blue, double neutral, double none) {
        for (const auto& node : _nodes) node->Owner = RandomOwner(red, blue, neutral, none);
    }
    // Gives `count` random nodes a random owner, as captures during play would.
    void ReassignSomeOwners(int count) {
        std::uniform_int_distribution<size_t> pick(0, _nodes.size() - 1);
        for (int i = 0; i < count; ++i) _nodes[pick(_random)]->Owner = RandomOwner(3, 2, 1, 0);
    }

    FakeNode& RandomNode() {
        std::uniform_int_distribution<size_t> pick(0, _nodes.size() - 1);
        return *_nodes[pick(_random)];
    }
    const std::vector<Gameplay::Map::INode*>& Nodes() const { return _pointers; }
    size_t Size() const { return _nodes.size(); }

private:
    static constexpr float SPACING = 16.0f;
    static constexpr float COLUMN_STEP = 13.856406f;  // 16 * cos 30 degrees

    using RaceType = Core::RaceType;

    RaceType RandomOwner(double red, double blue, double neutral, double none) {
        std::discrete_distribution<int> owner({none, neutral, red, blue});
        return static_cast<RaceType>(owner(_random));
    }

    // Neighbour cells of an odd-q offset layout (odd columns sit half a row higher), in the order
    // of the six search directions.
    void LinkNeighbours(FakeNode& node, int column, int row, const Options& options,
                        const std::vector<int>& cellToNode) {
        const int up = column & 1;  // odd columns: the diagonal neighbours sit a row higher
        const int offsets[6][2] = {{0, 1}, {0, -1}, {1, up}, {-1, up}, {-1, up - 1}, {1, up - 1}};
        for (const auto& offset : offsets) {
            const int c = column + offset[0];
            const int r = row + offset[1];
            if (c < 0 || r < 0 || c >= options.Columns || r >= options.Rows) continue;
            if (int neighbour = cellToNode[static_cast<size_t>(c * options.Rows + r)]; neighbour >= 0)
                node.NeighbourList.push_back(_nodes[static_cast<size_t>(neighbour)].get());
        }
    }

    std::mt19937 _random;
    std::vector<std::unique_ptr<FakeNode>> _nodes;
    std::vector<Gameplay::Map::INode*> _pointers;
};

}  // namespace Testing
