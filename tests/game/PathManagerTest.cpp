// Path choice on small hand-made maps: the order in which the search meets the target decides
// its last hop, only own nodes lie on the way, a target walled off by other races gives no path,
// and a manager refuses nodes that are not its map's.
#include "CaseName.h"
#include "Core/UnitEnumNames.h"
#include "FakeNode.h"
#include "Gameplay/Map/Pathfinding/PathManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::Map::INode;
using Gameplay::Map::Pathfinding::PathManager;
using Testing::FakeNode;

constexpr float ROW = 16.0f;
constexpr float COLUMN = 13.856406f;

class PathManagerTest : public ::testing::Test {
protected:
    // Nodes get consecutive indexes; `column` and `row` place them on the hex layout.
    FakeNode& Add(float column, float row, RaceType owner) {
        const glm::vec3 position(COLUMN * column, 0.0f, ROW * row);
        _nodes.push_back(std::make_unique<FakeNode>(_world, static_cast<int>(_nodes.size()), position, owner));
        return *_nodes.back();
    }
    std::vector<INode*> Nodes() const {
        std::vector<INode*> nodes;
        for (const auto& node : _nodes) nodes.push_back(node.get());
        return nodes;
    }
    PathManager& Manager() {
        if (!_manager) _manager = std::make_unique<PathManager>(Nodes());
        return *_manager;
    }

    Engine::World _world;
    std::vector<std::unique_ptr<FakeNode>> _nodes;
    std::unique_ptr<PathManager> _manager;
};

class LastHopTest : public PathManagerTest, public ::testing::WithParamInterface<RaceType> {};

TEST_P(LastHopTest, TheLastNodeToMeetTheTargetBeforeItLeavesTheQueueIsItsLastHop) {
    // S borders A (north) then B (north-east); both border T, which S does not. A meets T first,
    // B overwrites T's predecessor before T leaves the queue, whoever owns T.
    FakeNode& s = Add(0, 0, RaceType::RED);
    FakeNode& a = Add(0, 1, RaceType::RED);
    FakeNode& b = Add(1, 0.5f, RaceType::RED);
    FakeNode& t = Add(1, 1.5f, GetParam());
    s.LinkWith(a);
    s.LinkWith(b);
    a.LinkWith(t);
    b.LinkWith(t);

    std::vector<INode*> path;
    ASSERT_TRUE(Manager().TryGetPath(s, t, path));
    EXPECT_EQ(path, (std::vector<INode*>{&b, &t}));
}

INSTANTIATE_TEST_SUITE_P(AnyTargetOwner, LastHopTest,
                         ::testing::Values(RaceType::BLUE, RaceType::NEUTRAL, RaceType::NONE, RaceType::RED),
                         [](const auto& info) { return Testing::CaseName(Core::NameOf(info.param)); });

TEST_F(PathManagerTest, ATargetWalledOffByOtherRacesHasNoPath) {
    FakeNode& s = Add(0, 0, RaceType::RED);
    FakeNode& neutral = Add(0, 1, RaceType::NEUTRAL);
    FakeNode& enemy = Add(1, 0.5f, RaceType::BLUE);
    FakeNode& unowned = Add(1, -0.5f, RaceType::NONE);
    FakeNode& t = Add(1, 1.5f, RaceType::BLUE);
    FakeNode& ownIsland = Add(3, 1.5f, RaceType::RED);
    s.LinkWith(neutral);
    s.LinkWith(enemy);
    s.LinkWith(unowned);
    neutral.LinkWith(t);
    enemy.LinkWith(t);
    t.LinkWith(ownIsland);

    std::vector<INode*> path{&s};  // left over from an earlier call
    EXPECT_FALSE(Manager().TryGetPath(s, t, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(Manager().TryGetPath(s, ownIsland, path)) << "an own node behind the target";
    EXPECT_TRUE(path.empty());
}

TEST_F(PathManagerTest, AnOwnTargetSeveralHopsAwayIsReachedThroughOwnNodesOnly) {
    // Short way S - X - T through an enemy node; long way S - A - B - C - T through own nodes.
    FakeNode& s = Add(0, 0, RaceType::RED);
    FakeNode& x = Add(1, 0.5f, RaceType::BLUE);
    FakeNode& t = Add(2, 0, RaceType::RED);
    FakeNode& a = Add(0, -1, RaceType::RED);
    FakeNode& b = Add(1, -1.5f, RaceType::RED);
    FakeNode& c = Add(2, -1, RaceType::RED);
    s.LinkWith(x);
    x.LinkWith(t);
    s.LinkWith(a);
    a.LinkWith(b);
    b.LinkWith(c);
    c.LinkWith(t);

    std::vector<INode*> path;
    ASSERT_TRUE(Manager().TryGetPath(s, t, path));
    EXPECT_EQ(path, (std::vector<INode*>{&a, &b, &c, &t}));
}

TEST_F(PathManagerTest, FewerHopsLoseToTheNodeThatSeesTheTargetLast) {
    // S borders E (north, examined first) and D (south). D borders T directly, E only through E2.
    // D is expanded before E2, so E2 is the last to see T before T leaves the queue.
    FakeNode& s = Add(0, 0, RaceType::RED);
    FakeNode& e = Add(0, 1, RaceType::RED);   // north of S: examined first
    FakeNode& d = Add(0, -1, RaceType::RED);  // south of S: examined second
    FakeNode& t = Add(0, 3, RaceType::BLUE);
    FakeNode& e2 = Add(0, 2, RaceType::RED);
    s.LinkWith(e);
    s.LinkWith(d);
    e.LinkWith(e2);
    e2.LinkWith(t);
    d.LinkWith(t);

    std::vector<INode*> path;
    ASSERT_TRUE(Manager().TryGetPath(s, t, path));
    EXPECT_EQ(path, (std::vector<INode*>{&e, &e2, &t}));

    // The fewest hops go through D; the target itself counts as unreachable.
    std::vector<int> hops;
    Manager().FewestHopsTo(t, RaceType::RED, hops);
    EXPECT_EQ(hops, (std::vector<int>{2, 2, 1, PathManager::UNREACHABLE, 1}));
}

// Hops pass only nodes of the race asked for, as paths do; a node walled off has none.
TEST_F(PathManagerTest, FewestHopsCountOnlyNodesOfTheRaceAsked) {
    FakeNode& t = Add(0, 0, RaceType::NEUTRAL);
    FakeNode& a = Add(0, 1, RaceType::BLUE);
    FakeNode& b = Add(0, 2, RaceType::BLUE);
    FakeNode& wall = Add(0, 3, RaceType::RED);
    FakeNode& c = Add(0, 4, RaceType::BLUE);
    t.LinkWith(a);
    a.LinkWith(b);
    b.LinkWith(wall);
    wall.LinkWith(c);
    std::vector<int> hops;
    Manager().FewestHopsTo(t, RaceType::BLUE, hops);
    EXPECT_EQ(hops,
              (std::vector<int>{PathManager::UNREACHABLE, 1, 2, PathManager::UNREACHABLE, PathManager::UNREACHABLE}));
    Manager().FewestHopsTo(t, RaceType::RED, hops);
    EXPECT_EQ(hops, std::vector<int>(5, PathManager::UNREACHABLE));
    std::vector<INode*> path;
    EXPECT_FALSE(Manager().TryGetPath(c, t, path));
    EXPECT_TRUE(Manager().TryGetPath(b, t, path));
}

TEST_F(PathManagerTest, SearchesInARowSeeOnlyTheirOwnRaceAsWalkable) {
    // A row of alternating owners with a RED and a BLUE lane above and below it.
    FakeNode& redStart = Add(0, 0, RaceType::RED);
    FakeNode& blueStart = Add(0, 1, RaceType::BLUE);
    FakeNode& redMiddle = Add(1, -0.5f, RaceType::RED);
    FakeNode& blueMiddle = Add(1, 1.5f, RaceType::BLUE);
    FakeNode& shared = Add(1, 0.5f, RaceType::NEUTRAL);
    FakeNode& target = Add(2, 0, RaceType::NEUTRAL);
    redStart.LinkWith(blueStart);
    redStart.LinkWith(shared);
    redStart.LinkWith(redMiddle);
    blueStart.LinkWith(shared);
    blueStart.LinkWith(blueMiddle);
    redMiddle.LinkWith(target);
    blueMiddle.LinkWith(target);
    shared.LinkWith(target);

    std::vector<INode*> path;
    ASSERT_TRUE(Manager().TryGetPath(redStart, target, path));
    EXPECT_EQ(path, (std::vector<INode*>{&redMiddle, &target}));
    ASSERT_TRUE(Manager().TryGetPath(blueStart, target, path));
    EXPECT_EQ(path, (std::vector<INode*>{&blueMiddle, &target}));
    shared.Owner = RaceType::RED;
    ASSERT_TRUE(Manager().TryGetPath(redStart, target, path));
    EXPECT_EQ(path, (std::vector<INode*>{&redMiddle, &target})) << "redMiddle meets the target last";
}

TEST_F(PathManagerTest, RefusesNodesThatAreNotWhereTheirIndexSays) {
    FakeNode& first = Add(0, 0, RaceType::RED);
    FakeNode& second = Add(0, 1, RaceType::RED);
    first.LinkWith(second);
    EXPECT_THROW(PathManager(std::vector<INode*>{&second, &first}), std::invalid_argument);

    PathManager manager(std::vector<INode*>{&first, &second});
    FakeNode stranger(_world, 1, glm::vec3(0.0f), RaceType::RED);
    std::vector<INode*> path;
    EXPECT_THROW(manager.TryGetPath(first, stranger, path), std::invalid_argument);
}

TEST_F(PathManagerTest, RefusesANeighbourFromOutsideTheMap) {
    FakeNode& only = Add(0, 0, RaceType::RED);
    FakeNode outside(_world, 0, glm::vec3(0.0f, 0.0f, ROW), RaceType::RED);
    only.NeighbourList.push_back(&outside);
    EXPECT_THROW(PathManager(std::vector<INode*>{&only}), std::invalid_argument);
}

}  // namespace
