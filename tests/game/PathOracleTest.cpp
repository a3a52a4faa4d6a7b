// PathManager against the plain search it replaces, on random hex maps of up to 2,000 nodes:
// every search must give the same answer and the same path, node for node. Owners change
// between searches, as captures do in play, so leftovers of one search cannot leak into the next.
#include "FakeHexGrid.h"
#include "Gameplay/Map/Pathfinding/PathManager.h"
#include "LiteralPathSearch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Gameplay::Map::INode;
using Gameplay::Map::Pathfinding::PathManager;
using Testing::FakeHexGrid;
using Testing::LiteralPathSearch;

// Each case builds one grid, gives both searches the same node list and then sends random start
// and end pairs through the two in step. Both searchers live for the whole case, so state kept
// from one search is still there when the next begins. A mismatch in result or path ends the case
// at once, and a closing count makes sure that enough pairs had a path.
struct OracleCase {
    const char* Name;
    FakeHexGrid::Options Map;
    int Searches;
};

void PrintTo(const OracleCase& c, std::ostream* out) { *out << c.Name; }

// Both searches walk the same grid, so equal indexes mean equal nodes, and a failure prints
// numbers instead of pointers.
std::vector<int> Indexes(const std::vector<INode*>& path) {
    std::vector<int> indexes;
    for (const INode* node : path) indexes.push_back(node->Index());
    return indexes;
}

class PathOracleTest : public ::testing::TestWithParam<OracleCase> {
protected:
    Engine::World _world;
};

TEST_P(PathOracleTest, GivesTheSamePathsAsThePlainSearch) {
    const OracleCase& c = GetParam();
    FakeHexGrid grid(_world, c.Map);
    grid.ScatterOwners(0.6, 0.25, 0.1, 0.05);
    PathManager manager(grid.Nodes());
    LiteralPathSearch literal(grid.Nodes());

    std::vector<INode*> path;
    std::vector<INode*> expected;
    int found = 0;
    for (int search = 0; search < c.Searches; ++search) {
        const INode& start = grid.RandomNode();
        const INode& end = grid.RandomNode();
        const bool literalFound = literal.TryGetPath(start, end, expected);
        ASSERT_EQ(manager.TryGetPath(start, end, path), literalFound)
            << "search " << search << " from " << start.Index() << " to " << end.Index();
        ASSERT_EQ(Indexes(path), Indexes(expected))
            << "search " << search << " from " << start.Index() << " to " << end.Index();
        found += literalFound ? 1 : 0;
        // Owners change only after both searches have answered, so the two always judge the same
        // map.
        grid.ReassignSomeOwners(3);
    }
    // Two searches that find nothing agree trivially. Integer division sets the bar: 30 searches
    // need at least 7 paths, 300 need at least 61.
    EXPECT_GT(found, c.Searches / 5) << "the maps should give the comparison real paths to check";
}

INSTANTIATE_TEST_SUITE_P(RandomMaps, PathOracleTest,
                         ::testing::Values(OracleCase{"Tiny", {6, 5, 11, 0.0f, 0.0f}, 300},
                                           OracleCase{"SmallWithHoles", {12, 10, 12, 0.15f, 0.0f}, 300},
                                           OracleCase{"MediumJittered", {20, 15, 13, 0.05f, 3.0f}, 200},
                                           OracleCase{"FullGrid1600", {40, 40, 14, 0.0f, 0.0f}, 40},
                                           OracleCase{"Jittered1600WithHoles", {40, 40, 15, 0.1f, 2.5f}, 40},
                                           OracleCase{"Grid2000", {50, 40, 16, 0.0f, 1.0f}, 30}),
                         [](const ::testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.Name); });

}  // namespace
