// The level badge over a node as the player reads it in a shipped level: a node the player has
// just taken with a drag reads 1 (the level it develops into), not 0, and keeps reading 1 once it
// has developed; a double tap that upgrades it reads 2.
#include "ShippedLevelDraw.h"

#include "Gameplay/Map/NodeUI.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using Core::WarriorLevel;

// Level_01: the player's node 0 borders the empty node 5.
class NodeUIBadgeTest : public Testing::ShippedLevelDraw {
protected:
    static constexpr int SOURCE = 0;
    static constexpr int EMPTY_NEIGHBOUR = 5;

    NodeUIBadgeTest() : ShippedLevelDraw("Level_01") {}

    // The badge text of node `index`; the map makes the overlays in the order of its nodes.
    std::string BadgeOf(int index) {
        std::vector<Gameplay::Map::NodeUI*> overlays;
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (auto* overlay : root->GetComponentsInChildren<Gameplay::Map::NodeUI>()) overlays.push_back(overlay);
        Engine::GameObject* level = Scenes::Prefabs::ScreensPrefab::FindElement(
            overlays.at(static_cast<size_t>(index))->GetGameObject(), "Level");
        return level->GetComponent<Engine::Text>()->GetText();
    }
    void Drag(int from, int to) {
        Touch(Engine::TouchPhase::Began, OnScreen(Node(from)));
        Touch(Engine::TouchPhase::Moved, OnScreen(Node(to)));
        Touch(Engine::TouchPhase::Ended, OnScreen(Node(to)));
    }
    void Tap(int index) {
        Touch(Engine::TouchPhase::Began, OnScreen(Node(index)));
        Touch(Engine::TouchPhase::Ended, OnScreen(Node(index)));
    }
};

TEST_F(NodeUIBadgeTest, ANodeTakenByADragReadsLevelOneFromTheMomentItIsTaken) {
    const auto player = Node(SOURCE).MyOwner();
    Drag(SOURCE, EMPTY_NEIGHBOUR);
    for (int i = 0; i < 600 && Node(EMPTY_NEIGHBOUR).MyOwner() != player; ++i) Frames(1);
    ASSERT_EQ(Node(EMPTY_NEIGHBOUR).MyOwner(), player);
    ASSERT_EQ(Node(EMPTY_NEIGHBOUR).MyLevel(), WarriorLevel::BASE) << "just taken, still developing";
    EXPECT_EQ(BadgeOf(EMPTY_NEIGHBOUR), "1");

    for (int i = 0; i < 1200 && Node(EMPTY_NEIGHBOUR).MyLevel() == WarriorLevel::BASE; ++i) Frames(1);
    ASSERT_EQ(Node(EMPTY_NEIGHBOUR).MyLevel(), WarriorLevel::SIMPLE);
    EXPECT_EQ(BadgeOf(EMPTY_NEIGHBOUR), "1") << "developing changes nothing the player reads";
}

TEST_F(NodeUIBadgeTest, AnUpgradedNodeReadsTwo) {
    EXPECT_EQ(BadgeOf(SOURCE), "1");
    for (int i = 0; i < 40; ++i) Node(SOURCE).AddUnit(Node(SOURCE).MyOwner(), Node(SOURCE).MyLevel(), nullptr);
    Tap(SOURCE);
    Tap(SOURCE);
    for (int i = 0; i < 1200 && Node(SOURCE).MyLevel() != WarriorLevel::STRONG; ++i) Frames(1);
    ASSERT_EQ(Node(SOURCE).MyLevel(), WarriorLevel::STRONG);
    EXPECT_EQ(BadgeOf(SOURCE), "2");
}

}  // namespace
