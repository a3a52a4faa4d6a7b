// The node range behind INode::Neighbours and IMapController::GetNodes: a walk in array order
// over any array of node pointers, and an owner filter that judges each node when it is reached.
#include "FakeNode.h"
#include "Gameplay/Map/NodeRange.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::INode;
using Gameplay::Map::NodeRange;
using Testing::FakeNode;

class NodeRangeTest : public ::testing::Test {
protected:
    NodeRangeTest() {
        const RaceType owners[] = {RaceType::RED, RaceType::BLUE, RaceType::RED, RaceType::NONE, RaceType::RED};
        for (RaceType owner : owners) {
            _storage.push_back(
                std::make_unique<FakeNode>(_world, static_cast<int>(_storage.size()), glm::vec3(0.0f), owner));
            _nodes.push_back(_storage.back().get());
        }
    }
    static std::vector<int> Indexes(const NodeRange& range) {
        std::vector<int> indexes;
        for (const INode& node : range) indexes.push_back(node.Index());
        return indexes;
    }

    Engine::World _world;
    std::vector<std::unique_ptr<FakeNode>> _storage;
    std::vector<FakeNode*> _nodes;  // an array of the implementing class, as the map keeps it
};

TEST_F(NodeRangeTest, WalksEveryNodeInArrayOrder) {
    EXPECT_EQ(Indexes(NodeRange(_nodes)), (std::vector<int>{0, 1, 2, 3, 4}));
    const std::vector<INode*> asInterfaces(_nodes.begin(), _nodes.end());
    EXPECT_EQ(Indexes(NodeRange(asInterfaces)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(NodeRange().empty());
}

TEST_F(NodeRangeTest, OwnerFilterKeepsOnlyThatRace) {
    const NodeRange all(_nodes);
    EXPECT_EQ(Indexes(all.OwnedBy(RaceType::RED)), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Indexes(all.OwnedBy(RaceType::NONE)), (std::vector<int>{3}));
    EXPECT_TRUE(all.OwnedBy(RaceType::NEUTRAL).empty());
}

TEST_F(NodeRangeTest, OwnerFilterJudgesEachNodeWhenTheWalkReachesIt) {
    const NodeRange red = NodeRange(_nodes).OwnedBy(RaceType::RED);
    std::vector<int> seen;
    for (INode& node : red) {
        seen.push_back(node.Index());
        if (node.Index() == 0) {
            _nodes[1]->Owner = RaceType::RED;   // captured ahead of the walk: seen
            _nodes[2]->Owner = RaceType::BLUE;  // lost ahead of the walk: skipped
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(Indexes(red), (std::vector<int>{0, 1, 4})) << "a new walk sees the owners of now";
}

}  // namespace
