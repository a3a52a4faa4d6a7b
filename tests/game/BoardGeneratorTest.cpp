// Boards grown from a seed: the same seed grows the same board, every board is one piece with the
// player and the bot at the ends of its longest way, and none is a filled hexagon, not even
// with a plan small and loose enough to grow one now and then.
#include "Scenes/BoardGenerator.h"
#include "Scenes/BoardShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using Core::NodeType;
using Core::RaceType;
using Scenes::BoardGenerator;
using Scenes::BoardShape;
using Scenes::LevelLayout;

bool SameBoard(const LevelLayout& a, const LevelLayout& b) {
    return std::equal(a.Nodes.begin(), a.Nodes.end(), b.Nodes.begin(), b.Nodes.end(), [](const auto& x, const auto& y) {
        return x.Q == y.Q && x.R == y.R && x.Type == y.Type && x.Owner == y.Owner;
    });
}

const BoardGenerator::Plan ISLANDS{.MinNodes = 40, .MaxNodes = 60, .MaxIslands = 3, .HalfWidth = 3};
// Seven hexes in three columns: now and then the seven make a whole hexagon.
const BoardGenerator::Plan FLOWER{
    .MinNodes = 7, .MaxNodes = 7, .MaxIslands = 1, .HalfWidth = 1, .MinNeutrals = 0, .MaxNeutrals = 0};

TEST(BoardGeneratorTest, TheSameSeedGrowsTheSameBoardAndAnotherSeedAnother) {
    EXPECT_TRUE(SameBoard(BoardGenerator::Grow(7, ISLANDS), BoardGenerator::Grow(7, ISLANDS)));
    EXPECT_FALSE(SameBoard(BoardGenerator::Grow(7, ISLANDS), BoardGenerator::Grow(8, ISLANDS)));
}

TEST(BoardGeneratorTest, EveryBoardIsOnePieceWithTheStartsAtTheEndsOfItsLongestWay) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const LevelLayout board = BoardGenerator::Grow(seed, ISLANDS);
        const BoardShape shape(board);
        ASSERT_EQ(shape.StartsOf(RaceType::BLUE).size(), 1u) << seed;
        ASSERT_EQ(shape.StartsOf(RaceType::RED).size(), 1u) << seed;
        const int player = shape.StartsOf(RaceType::BLUE).front();
        const int bot = shape.StartsOf(RaceType::RED).front();
        const std::vector<int> fromBot = shape.Hops(bot);
        EXPECT_EQ(std::count(fromBot.begin(), fromBot.end(), BoardShape::UNREACHED), 0) << seed;
        EXPECT_EQ(fromBot[static_cast<size_t>(player)], *std::max_element(fromBot.begin(), fromBot.end())) << seed;
        EXPECT_EQ(board.Nodes[static_cast<size_t>(player)].Type, NodeType::BUILD) << seed;
        EXPECT_EQ(board.Nodes[static_cast<size_t>(bot)].Type, NodeType::BUILD) << seed;
        EXPECT_EQ(board.Nodes[0].Owner, RaceType::BLUE) << "the player's node first, as in the game's own files";
    }
}

TEST(BoardGeneratorTest, NoBoardIsAFilledHexagon) {
    for (uint32_t seed = 1; seed <= 400; ++seed)
        EXPECT_FALSE(BoardShape(BoardGenerator::Grow(seed, FLOWER)).IsFilledHexagon()) << seed;
}

}  // namespace
