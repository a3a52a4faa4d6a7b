// The map's running totals per race against a plain recount of every node, over long random runs
// of owner and count changes (the first node of a race changing hands included), and the cases
// the recount's callers rely on.
#include "Gameplay/Map/RaceUnitTotals.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::RaceUnitTotals;

struct NodeState {
    RaceType owner = RaceType::NONE;
    int units = 0;
};

// What a walk over the whole map finds: races in order of first appearance, NONE left out.
std::vector<std::pair<RaceType, int>> Recount(const std::vector<NodeState>& nodes) {
    std::vector<std::pair<RaceType, int>> totals;
    for (const NodeState& node : nodes) {
        if (node.owner == RaceType::NONE) continue;
        auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == node.owner; });
        if (found == totals.end()) found = totals.insert(totals.end(), {node.owner, 0});
        found->second += node.units;
    }
    return totals;
}

std::vector<std::pair<RaceType, int>> Read(const RaceUnitTotals& totals) {
    RaceUnitTotals::Totals out;
    const size_t count = totals.Get(out);
    std::vector<std::pair<RaceType, int>> read;
    for (size_t i = 0; i < count; ++i) read.emplace_back(out[i].Race, out[i].Amount);
    return read;
}

TEST(RaceUnitTotals, AgreesWithARecountOfEveryNodeAfterEveryChange) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        std::vector<NodeState> nodes(24);
        RaceUnitTotals totals(nodes.size());
        for (int step = 0; step < 5000; ++step) {
            const size_t index = random() % nodes.size();
            // Few owners at the front so that first nodes change hands often.
            nodes[index] = {static_cast<RaceType>(random() % 4), static_cast<int>(random() % 30)};
            totals.Set(index, nodes[index].owner, nodes[index].units);
            ASSERT_EQ(Read(totals), Recount(nodes)) << "seed " << seed << ", step " << step;
        }
    }
}

TEST(RaceUnitTotals, OwnedEmptyNodesCountAndUnownedOnesDoNot) {
    RaceUnitTotals totals(4);
    EXPECT_TRUE(Read(totals).empty());
    totals.Set(2, RaceType::RED, 0);
    totals.Set(3, RaceType::NONE, 9);
    EXPECT_EQ(Read(totals), (std::vector<std::pair<RaceType, int>>{{RaceType::RED, 0}}));
    totals.Set(0, RaceType::NEUTRAL, 5);
    totals.Set(1, RaceType::RED, 7);
    EXPECT_EQ(Read(totals), (std::vector<std::pair<RaceType, int>>{{RaceType::NEUTRAL, 5}, {RaceType::RED, 7}}));
    totals.Set(0, RaceType::RED, 1);  // RED now appears first, NEUTRAL is gone
    EXPECT_EQ(Read(totals), (std::vector<std::pair<RaceType, int>>{{RaceType::RED, 8}}));
}

}  // namespace
