// The tutorial's hand on the real board: in the tutorial level the drag hint's hand starts beside
// the projected centre of the player's node and ends beside the empty tile it points at, the
// upgrade hint taps on a node of the player, the group hint sweeps over two of the player's nodes
// to a node beyond them; the hand is translucent and covers no node's numbers; its path follows
// the clip's timing; and the board's tips are told once each.
#include "ShippedLevelDraw.h"

#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/UI/Tutorial/TutorialHandGuide.h"
#include "Scenes/Prefabs/TutorialHintsPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Core::TutorialType;
using Gameplay::UI::Tutorial::TutorialHandGuide;
constexpr glm::vec2 HAND_OFFSET = TutorialHandGuide::HAND_OFFSET;

class TutorialHandDrawTest : public Testing::ShippedLevelDraw {
protected:
    TutorialHandDrawTest() : ShippedLevelDraw("Tutorial") {}

    TutorialHandGuide& Guide() { return Find<TutorialHandGuide>(); }
    // The hand of the hint on show, drawn where its rectangle's centre is.
    const Engine::Image* ShownHand() {
        for (Engine::Image* image : Find<TutorialHandGuide>().GetGameObject().GetComponentsInChildren<Engine::Image>())
            if (image->GetGameObject().Name() == "Hand" && image->GetGameObject().ActiveInHierarchy()) return image;
        return nullptr;
    }
    glm::vec2 HandCentre() { return ShownHand()->GetComponent<Engine::RectTransform>()->ScreenRect().Center(); }
    // The hand's rectangle overlaps no node's label (its count bar and level badge).
    void ExpectClearOfEveryLabel() {
        const Engine::Rect hand = ShownHand()->GetComponent<Engine::RectTransform>()->ScreenRect();
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (const Gameplay::Map::NodeUI* overlay : root->GetComponentsInChildren<Gameplay::Map::NodeUI>()) {
                const Engine::Rect label = overlay->LabelRect();
                const bool overlaps = hand.position.x < label.position.x + label.size.x &&
                                      label.position.x < hand.position.x + hand.size.x &&
                                      hand.position.y < label.position.y + label.size.y &&
                                      label.position.y < hand.position.y + hand.size.y;
                EXPECT_FALSE(overlaps) << "the hand covers a node's count";
            }
    }
    void Stage(TutorialType type) {
        Services::Events::EventBus<Services::Events::ChangeTutorialStageEvent>::RaiseRegistrationInfo({type});
        Frames(1);
    }
};

// The drag lesson's hand presses on the player's node and lets go over the empty tile beside it,
// the neighbour one unit takes (not the neutral node, which grows as fast as the player's); it
// stands beside each point, translucent, and never over a node's count or level.
TEST_F(TutorialHandDrawTest, DragHandGoesFromThePlayersNodeToTheEmptyTileBesideIt) {
    const std::vector<Gameplay::Map::INode*> path = Guide().PathFor(TutorialType::DRAG);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0]->MyOwner(), RaceType::BLUE) << "the player's node";
    EXPECT_EQ(path[1]->MyOwner(), RaceType::NONE) << "an empty tile";
    EXPECT_TRUE(Gameplay::Map::MapController::IsNeighbour(*path[0], *path[1]));

    Stage(TutorialType::DRAG);
    ASSERT_NE(ShownHand(), nullptr);
    EXPECT_LT(glm::distance(HandCentre(), OnScreen(*path[0]) + HAND_OFFSET), 1.0f) << "pressed beside the node";
    ExpectClearOfEveryLabel();
    screenshot.Capture(world);
    const Engine::Color seen = screenshot.PixelAt(HandCentre());
    EXPECT_GT(std::min({seen.r, seen.g, seen.b}), 0.3f) << "the hand is drawn: " << Describe(seen);
    EXPECT_LT(std::min({seen.r, seen.g, seen.b}), 0.85f) << "and the board shows through it: " << Describe(seen);

    Frames(static_cast<int>(TutorialHandGuide::TRAVEL_END / kFrame) + 2);
    EXPECT_LT(glm::distance(HandCentre(), OnScreen(*path[1]) + HAND_OFFSET), 1.0f) << "let go over the tile";
    ExpectClearOfEveryLabel();
}

// The drag the hand teaches, made with a finger at 3 s, has taken its target by 12 s (a drag sends
// half the node's units, and a neutral node grows as fast as the player's), and the lessons have
// moved on to the upgrade.
TEST_F(TutorialHandDrawTest, TheTaughtDragTakesItsTargetAndTheLessonMovesOn) {
    while (Engine::Time::Now() < 3.0f) Frames(1);
    const std::vector<Gameplay::Map::INode*> path = Guide().PathFor(TutorialType::DRAG);
    ASSERT_EQ(path.size(), 2u);
    Touch(Engine::TouchPhase::Began, OnScreen(*path[0]));
    Touch(Engine::TouchPhase::Moved, OnScreen(*path[1]));
    Touch(Engine::TouchPhase::Ended, OnScreen(*path[1]));
    while (Engine::Time::Now() < 12.0f) Frames(1);
    EXPECT_EQ(path[1]->MyOwner(), RaceType::BLUE) << "the taught target is taken";
    Frames(1);
    EXPECT_EQ(Find<Gameplay::UI::Tutorial::TutorialController>()
                  .GetGameObject()
                  .FindChild(Scenes::Prefabs::TutorialHintsPrefab::UPGRADE_HINT)
                  ->ActiveSelf(),
              true);
}

TEST_F(TutorialHandDrawTest, UpgradeTapsOnTheNodeAndTheGroupSweepsOverOwnNodes) {
    const auto tap = Guide().PathFor(TutorialType::UPGRADE);
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0]->MyOwner(), RaceType::BLUE);
    Stage(TutorialType::UPGRADE);
    Frames(30);
    EXPECT_LT(glm::distance(HandCentre(), OnScreen(*tap[0]) + HAND_OFFSET), 1.0f) << "the double tap stays on the node";
    ExpectClearOfEveryLabel();

    // Until the player holds two nodes the group hint falls back to the drag; once they do, it
    // sweeps over both to a node beyond the second that the first does not border, so the first
    // sends along a path.
    Map().TryMoveUnitsToNode(Node(0), Node(1));
    for (int i = 0; i < 600 && Node(1).MyOwner() != RaceType::BLUE; ++i) Frames(1);
    const auto sweep = Guide().PathFor(TutorialType::GROUP_ATTACK);
    ASSERT_EQ(sweep.size(), 3u);
    EXPECT_EQ(sweep[0]->MyOwner(), RaceType::BLUE);
    EXPECT_EQ(sweep[1]->MyOwner(), RaceType::BLUE);
    EXPECT_EQ(sweep[2]->MyOwner(), RaceType::NONE);
    EXPECT_FALSE(Gameplay::Map::MapController::IsNeighbour(*sweep[0], *sweep[2]));
}

TEST_F(TutorialHandDrawTest, TipsAreToldOnceEachWhenTheyFirstMatter) {
    std::vector<std::string> told;
    const auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frames(1);
            if (!Guide().ShownTip().empty() && (told.empty() || told.back() != Guide().ShownTip()))
                told.push_back(Guide().ShownTip());
        }
    };
    // The drag lesson's send rests the sender and moves the lessons on to the upgrade.
    Map().TryMoveUnitsToNode(Node(0), Node(1));
    watch(4.0f * TutorialHandGuide::TIP_SECONDS);

    for (const char* tip : {TutorialHandGuide::COOL_DOWN_TIP, TutorialHandGuide::LEVEL_TIP})
        EXPECT_EQ(std::count(told.begin(), told.end(), tip), 1) << tip;
    EXPECT_LE(std::count(told.begin(), told.end(), TutorialHandGuide::UPGRADE_TIP), 1);
    EXPECT_TRUE(Guide().ShownTip().empty()) << "and then the line is clear";
    Stage(TutorialType::GROUP_ATTACK);
    Stage(TutorialType::UPGRADE);
    EXPECT_TRUE(Guide().ShownTip().empty()) << "the badge is not explained twice";
}

struct HandCase {
    const char* name;
    std::vector<glm::vec2> points;
    float seconds;
    glm::vec2 expected;
};

class TutorialHandPathTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(TutorialHandPathTest, HandFollowsTheClipsTiming) {
    const HandCase& c = GetParam();
    const glm::vec2 at = TutorialHandGuide::HandAt(c.points, c.seconds);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f);
}

const std::vector<glm::vec2> kLine{{0, 0}, {100, 0}};
const std::vector<glm::vec2> kBend{{0, 0}, {100, 0}, {100, 100}};
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialHandPathTest,
    ::testing::Values(HandCase{"PressedOnTheFirst", kLine, 0.2f, {0, 0}}, HandCase{"HalfWay", kLine, 0.7f, {50, 0}},
                      HandCase{"RestsOnTheLast", kLine, 1.4f, {100, 0}}, HandCase{"LoopsAgain", kLine, 1.7f, {0, 0}},
                      HandCase{"SecondLeg", kBend, 0.9f, {100, 50}}, HandCase{"InPlace", {{7, 9}}, 0.7f, {7, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
