// The bot on a real map: it upgrades first, attacks next and takes the player's node.
#include "MapFixture.h"

#include "Gameplay/AI/Bot.h"

#include <gtest/gtest.h>

namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::AI::Bot;

TEST(BotOnMap, UpgradesThenAttacksAndTakesTheWeakerNeighbour) {
    Testing::MapFixture map;  // the bot is RED
    map.Build(R"({"nodes": [{"q": 0, "r": 0, "owner": "RED"}, {"q": 0, "r": 1, "owner": "BLUE"}]})");
    map.SetUnits(0, 20);
    map.SetUnits(1, 1);
    Bot bot(Bot::BotSettings{5, false}, map.Map(), map.Level.AIRaces.front());
    bot.Active();

    map.Run(1.1f);
    EXPECT_EQ(map.Node(0).MyLevel(), WarriorLevel::STRONG);
    map.Run(6.0f);
    EXPECT_EQ(map.Node(1).MyOwner(), RaceType::RED);
    bot.Clear();
}

}  // namespace
