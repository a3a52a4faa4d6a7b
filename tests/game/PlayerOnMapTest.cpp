// The player controller on a real map: touches on the screen points of real nodes send units
// straight, along a path through a group, and upgrade by double tap.
#include "MapFixture.h"

#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Gameplay::Player::PlayerController;
using Gameplay::Player::TouchInputHandler;
using Gameplay::Units::RaceType;
using Gameplay::Units::WarriorLevel;

class PlayerOnMapTest : public ::testing::Test {
protected:
    void Build(const char* layoutJson) {
        Gameplay::Player::InputData::SetLastInput(std::nullopt);
        _map.Build(layoutJson);
        _input = &_map.World.CreateObject("input").AddComponent<TouchInputHandler>();
        _controller.emplace(*_input, _map.Map(), _map.Level.PlayerRace, _map.Config.PlayerSettings);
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
