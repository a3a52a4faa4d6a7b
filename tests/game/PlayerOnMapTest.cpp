// The player controller on a real map: touches on the screen points of real nodes send units
// straight, along a path through a group, and upgrade by double tap; touches beside a node on the
// largest board mean the nearest node within a thumb's reach.
#include "MapFixture.h"

#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/NodePicker.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "engine/input/InputSystem.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Player::PlayerController;
using Gameplay::Player::TouchInputHandler;

class PlayerOnMapTest : public ::testing::Test {
protected:
    void Build(const char* layoutJson) {
        Gameplay::Player::InputData::SetLastInput(std::nullopt);
        _map.Build(layoutJson);
        _input = &_map.World.CreateObject("input").AddComponent<TouchInputHandler>();
        _controller.emplace(*_input, _map.Map(), Gameplay::Map::NodeRange(_map.Map().Nodes()), _map.Level.PlayerRace,
                            _map.Config.PlayerSettings);
        _controller->Active();
    }
    void Touch(Engine::TouchPhase phase, int node) {
        const glm::vec3 screen = _map.Scene.MainCamera->WorldToScreenPoint(_map.Node(node).MyPosition());
        _map.World.GetInput().QueueTouch(0, phase, {screen.x, screen.y});
        _map.Step();
    }
    void Drag(std::initializer_list<int> path) {
        Touch(Engine::TouchPhase::Began, *path.begin());
        for (int node : path) Touch(Engine::TouchPhase::Moved, node);
        Touch(Engine::TouchPhase::Ended, *(path.end() - 1));
    }
    int Units(int node) { return _map.Node(node).UnitCount(); }

    Testing::MapFixture _map;  // the player is BLUE
    TouchInputHandler* _input = nullptr;
    std::optional<PlayerController> _controller;
};

TEST_F(PlayerOnMapTest, DragFromAnOwnNodeToItsNeighbourSendsHalfItsUnits) {
    Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})");
    _map.SetUnits(0, 8);
    Drag({0, 1});
    EXPECT_LE(Units(0), 5);  // half of 8, plus a unit it may have produced during the drag
    EXPECT_FALSE(_map.Node(0).IsRestored());
}

TEST_F(PlayerOnMapTest, GroupDragSendsFromEverySourceOnePerFrame) {
    Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "BLUE"},
                        {"q": 0, "r": 2, "owner": "RED"}]})");
    _map.SetUnits(0, 8);
    _map.SetUnits(1, 6);
    Drag({0, 1, 2});
    // The first source sends at once (along the path through node 1), the second a frame later.
    EXPECT_FALSE(_map.Node(0).IsRestored());
    EXPECT_TRUE(_map.Node(1).IsRestored());
    _map.Step();
    EXPECT_FALSE(_map.Node(1).IsRestored());
}

TEST_F(PlayerOnMapTest, DoubleTapUpgradesAnOwnNode) {
    Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "RED"}]})");
    _map.Step(30);
    _map.SetUnits(0, 12);
    for (int tap = 0; tap < 2; ++tap) {
        Touch(Engine::TouchPhase::Began, 0);
        Touch(Engine::TouchPhase::Ended, 0);
    }
    EXPECT_EQ(_map.Node(0).MyLevel(), WarriorLevel::STRONG);
    EXPECT_EQ(Units(0), 2);  // the SIMPLE upgrade cost 10
}

}  // namespace

// A thumb on the largest board: a touch beside a node means the player's nearest node within
// reach, on the press, and the nearest node of any owner on the release.
class ThumbReachTest : public PlayerOnMapTest {
protected:
    // A filled hexagon of radius 5, as on the largest levels; the player owns `own`, the bot the
    // node north of the centre, and every other node is unowned.
    void BuildLargeBoard(std::initializer_list<std::pair<int, int>> own) {
        std::string nodes;
        for (int q = -5; q <= 5; ++q)
            for (int r = std::max(-5, -q - 5); r <= std::min(5, -q + 5); ++r) {
                const char* owner = q == 0 && r == 1 ? "RED" : "NONE";
                for (const auto& [ownQ, ownR] : own)
                    if (q == ownQ && r == ownR) owner = "BLUE";
                if (!nodes.empty()) nodes += ", ";
                nodes += fmt::format(R"({{"q": {0}, "r": {1}, "owner": "{2}"}})", q, r, owner);
                _index[{q, r}] = _count++;
            }
        Build(("{\"nodes\": [" + nodes + "]}").c_str());
    }
    int IndexOf(int q, int r) const { return _index.at({q, r}); }
    glm::vec2 ScreenOf(int node) {
        return glm::vec2(_map.Scene.MainCamera->WorldToScreenPoint(_map.Node(node).MyPosition()));
    }
    void TouchAt(Engine::TouchPhase phase, glm::vec2 point) {
        _map.World.GetInput().QueueTouch(0, phase, point);
        _map.Step();
    }
    std::vector<int> Selected() {
        std::vector<int> indices;
        for (const auto& node : _controller->SelectedNodes()) indices.push_back(node->Index());
        return indices;
    }

    std::map<std::pair<int, int>, int> _index;
    int _count = 0;
};

TEST_F(ThumbReachTest, APressBesideTheOwnNodeSelectsItWithinReachAndNothingBeyond) {
    BuildLargeBoard({{0, 0}});
    const int own = IndexOf(0, 0);
    // Towards the unowned node south-west of it, whose collider the touch never reaches first.
    const glm::vec2 away = glm::normalize(ScreenOf(IndexOf(-1, 0)) - ScreenOf(own));
    const struct {
        float pixels;
        std::vector<int> selected;
    } cases[] = {{20.0f, {own}}, {40.0f, {own}}, {55.0f, {own}}, {Gameplay::Player::NodePicker::REACH + 8.0f, {}}};
    for (const auto& touch : cases) {
        TouchAt(Engine::TouchPhase::Began, ScreenOf(own) + away * touch.pixels);
        EXPECT_EQ(Selected(), touch.selected) << touch.pixels << " px off the centre";
        TouchAt(Engine::TouchPhase::Ended, ScreenOf(own) + away * touch.pixels);
    }
}

TEST_F(ThumbReachTest, APressBetweenTwoOwnNodesSelectsTheNearer) {
    BuildLargeBoard({{0, 0}, {1, 0}});
    const int a = IndexOf(0, 0), b = IndexOf(1, 0);
    const glm::vec2 from = ScreenOf(a), to = ScreenOf(b);
    ASSERT_LT(glm::distance(from, to), 2.0f * Gameplay::Player::NodePicker::REACH) << "both within reach of between";
    for (const auto& [share, nearer] : {std::pair{0.45f, a}, std::pair{0.55f, b}}) {
        const glm::vec2 point = from + (to - from) * share;
        TouchAt(Engine::TouchPhase::Began, point);
        EXPECT_EQ(Selected(), std::vector<int>{nearer}) << share << " of the way";
        TouchAt(Engine::TouchPhase::Ended, point);
    }
}

TEST_F(ThumbReachTest, AReleaseBesideAnEnemyNodeSendsToIt) {
    BuildLargeBoard({{0, 0}});
    const int own = IndexOf(0, 0), enemy = IndexOf(0, 1);
    _map.SetUnits(own, 10);
    const glm::vec2 beside = ScreenOf(enemy) + glm::vec2(30.0f, 0.0f);
    ASSERT_EQ(_controller->SelectedNodes().size(), 0u);
    Touch(Engine::TouchPhase::Began, own);
    TouchAt(Engine::TouchPhase::Moved, beside);
    EXPECT_EQ(_controller->NodeUnderFinger(), &_map.Node(enemy));
    TouchAt(Engine::TouchPhase::Ended, beside);
    EXPECT_FALSE(_map.Node(own).IsRestored()) << "the units left for the enemy node";
}
