// The autoplayer through the touch handler and the player controller: on a small map it takes an
// unowned node by a drag and upgrades a full node by a double tap, and does nothing at all while
// the touch handler hears no touches; on the game's own first level it beats the bot.
#include "MapFixture.h"

#include "ClassicAssets.h"

#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Scenes/GameContent.h"
#include "Simulation/AutoPlayer/AutoLevelMatch.h"
#include "Simulation/AutoPlayer/AutoPlayer.h"
#include "Util/CollectionExtension.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Core::RaceType;
using Core::WarriorLevel;

// A small map with the level's touch handler and player controller, played by the autoplayer. A
// RED node out of reach, beyond a gap, keeps the level undecided.
class AutoPlayerOnMapTest : public testing::Test {
protected:
    void Build(const std::string& nodesJson, bool receiveTouches) {
        Gameplay::Player::InputData::SetLastInput(std::nullopt);
        _map.Build(R"({"nodes": [)" + nodesJson + R"(, {"q": 0, "r": 4, "owner": "RED"}]})");
        auto& input =
            _map.World.CreateObject("input").AddComponent<Gameplay::Player::TouchInputHandler>(receiveTouches);
        _controller.emplace(input, _map.Map(), Gameplay::Map::NodeRange(_map.Map().Nodes()), RaceType::BLUE,
                            _map.Config.PlayerSettings);
        _controller->Active();
        _map.World.CreateObject("auto").AddComponent<Simulation::AutoPlayer>(_map.Map(), RaceType::BLUE,
                                                                             _map.Config.PlayerSettings);
    }

    Testing::MapFixture _map;  // the player is BLUE
    std::optional<Gameplay::Player::PlayerController> _controller;
};

TEST_F(AutoPlayerOnMapTest, DragTakesTheUnownedNeighbour) {
    Build(R"({"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "NONE"})", true);
    _map.Run(3.0f);
    EXPECT_EQ(_map.Node(1).MyOwner(), RaceType::BLUE);
}

TEST_F(AutoPlayerOnMapTest, DoubleTapUpgradesAFullNode) {
    Build(R"({"q": 0, "r": 0, "owner": "BLUE"})", true);
    _map.SetUnits(0, 20);
    _map.Run(2.0f);
    EXPECT_EQ(_map.Node(0).MyLevel(), WarriorLevel::STRONG);
}

TEST_F(AutoPlayerOnMapTest, WithoutTouchesReachingTheGameNothingHappens) {
    Build(R"({"q": 0, "r": 0, "owner": "BLUE"}, {"q": 0, "r": 1, "owner": "NONE"})", false);
    _map.SetUnits(0, 20);
    _map.Run(5.0f);
    EXPECT_EQ(_map.Node(1).MyOwner(), RaceType::NONE);
    EXPECT_EQ(_map.Node(0).MyLevel(), WarriorLevel::SIMPLE);
}

TEST(AutoPlayerLevelTest, BeatsTheBotOnTheFirstLevel) {
    constexpr uint32_t SEED = 7;
    constexpr float FRAME = 1.0f / 60.0f;
    {
        Engine::World world;
        world.GetLogger().SetEcho(false);
        Engine::Random::Seed(SEED);
        Util::CollectionExtension::Seed(SEED);
        Simulation::AutoLevelMatch match(world, Testing::ClassicContent(), "Level_01");
        while (!match.IsDecided() && world.GetClock().now < 300.0f) match.Step(FRAME);
        EXPECT_TRUE(match.IsWon());
        EXPECT_GT(match.Player()->SendsPlayed(), 0);
        EXPECT_GT(match.PlayerUnits(), 0);
    }
}

}  // namespace
