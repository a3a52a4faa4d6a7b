// What kind of board a layout is: the filled-hexagon measure that the campaign and the generated
// boards are held to, and the chokepoints between two starts.
#include "Scenes/BoardShape.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::RaceType;
using Scenes::BoardShape;
using Scenes::LevelLayout;

// The hexes within `radius` of the middle, less `holes`.
LevelLayout Hexagon(int radius, const std::set<std::pair<int, int>>& holes = {}) {
    LevelLayout layout;
    // Bounding r this way also keeps -q - r within the radius. For radius 2 and q = 1, r runs from
    // -2 to 1, four hexes; radius 3 gives 37 in all. The first node is (-radius, 0) and the last
    // (radius, 0), opposite corners.
    for (int q = -radius; q <= radius; ++q)
        for (int r = std::max(-radius, -q - radius); r <= std::min(radius, -q + radius); ++r)
            if (!holes.contains({q, r})) layout.Nodes.push_back({q, r});
    return layout;
}

// A column of `length` hexes, the player at the bottom and the bot at the top.
LevelLayout Column(int length) {
    LevelLayout layout;
    // A node's index equals its r, which the expected lists below rely on. The length must be at
    // least 1; at 1 both owners fall on the same node and RED stays.
    for (int r = 0; r < length; ++r) layout.Nodes.push_back({0, r});
    layout.Nodes.front().Owner = RaceType::BLUE;
    layout.Nodes.back().Owner = RaceType::RED;
    return layout;
}

struct FillCase {
    const char* name;
    LevelLayout layout;
    bool filled;
};

class BoardShapeFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(BoardShapeFillTest, TellsAFilledHexagon) {
    EXPECT_EQ(BoardShape(GetParam().layout).IsFilledHexagon(), GetParam().filled)
        << BoardShape(GetParam().layout).HexagonFill();
}

// The two radius-three cases with holes bracket the limit: 35 of 37, about 0.95, still counts as
// filled, while 32 of 37, about 0.86, does not.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardShapeFillTest,
    ::testing::Values(FillCase{"WholeHexagon", Hexagon(3), true},
                      FillCase{"TwoHolesInRadiusThree", Hexagon(3, {{1, 0}, {-1, 0}}), true},  // 35 of 37
                      FillCase{"FiveHolesInRadiusThree", Hexagon(3, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, -1}}),
                               false},  // 32 of 37
                      FillCase{"OffCentreHexagon",
                               [] {
                                   LevelLayout moved = Hexagon(2);
                                   // Shifting every node alike keeps the shape, so the measure
                                   // must not depend on the hexagon lying around (0, 0).
                                   for (auto& node : moved.Nodes) node.Q += 5;
                                   return moved;
                               }(),
                               true},
                      FillCase{"Column", Column(7), false}, FillCase{"OneNode", Hexagon(0), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardShapeTest, AColumnIsPortraitAndAHexagonNearlySquare) {
    EXPECT_TRUE(BoardShape(Column(4)).IsPortrait());
    LevelLayout row;
    // Integer division truncates towards zero, so r goes 0, 0, -1, -1, -2, -2, which offsets the
    // slant of the q axis and keeps the row roughly level.
    for (int q = 0; q < 6; ++q) row.Nodes.push_back({q, -q / 2});
    EXPECT_FALSE(BoardShape(row).IsPortrait());
}

TEST(BoardShapeTest, EveryInnerNodeOfAColumnIsAChokepointAndAHexagonHasNone) {
    // The starts, nodes 0 and 4, are not counted as chokepoints themselves.
    EXPECT_EQ(BoardShape(Column(5)).Chokepoints(RaceType::BLUE, RaceType::RED), (std::vector<int>{1, 2, 3}));
    LevelLayout hexagon = Hexagon(2);
    // The first and last nodes are opposite corners, and taking out any single node between them
    // still leaves a way round.
    hexagon.Nodes.front().Owner = RaceType::BLUE;
    hexagon.Nodes.back().Owner = RaceType::RED;
    EXPECT_TRUE(BoardShape(hexagon).Chokepoints(RaceType::BLUE, RaceType::RED).empty());
}

TEST(BoardShapeTest, HopsCountStepsBetweenNeighboursAndMarkWhatNoWayReaches) {
    LevelLayout split = Column(3);
    // Hexes r = 3 to 8 are absent, so this node, index 3, has no neighbour and cannot be reached
    // from node 0.
    split.Nodes.push_back({0, 9});
    EXPECT_EQ(BoardShape(split).Hops(0), (std::vector<int>{0, 1, 2, BoardShape::UNREACHED}));
}

}  // namespace
