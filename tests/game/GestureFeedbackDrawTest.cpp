// The answers to the player's gestures as the player sees them, drawn on the software renderer with
// the UI painter over a shipped level: a drag draws its line to the node under the finger (along
// the units' route when that node is not adjacent) with the share the map will take written at
// the target; a line to empty ground follows the finger; a source the map would refuse draws its
// line dimmed and sends nothing; a release the map refuses on a cooling sender draws the ring
// of its cool-down, in its owner's colour, over that node.
#include "ShippedLevelDraw.h"

#include "Gameplay/Map/NodeUI.h"

#include "Gameplay/UI/Gesture/DragFeedbackView.h"
#include "Gameplay/UI/Gesture/RefusalView.h"
#include "Gameplay/UI/Screen/SendShareControl.h"
#include "engine/ui/RectTransform.h"
#include "Scenes/Prefabs/GestureFeedbackPrefab.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

using Engine::Color;
using Gameplay::UI::Gesture::DragFeedbackView;

// Level_01 as the player starts it. The player's node 0 (q 0, r -2) borders the unowned nodes
// 2, 4 and 5; node 10 lies beyond node 5.
class GestureFeedbackDrawTest : public Testing::ShippedLevelDraw {
protected:
    static constexpr int SOURCE = 0;
    static constexpr int NEIGHBOUR = 5;
    static constexpr int BEYOND = 10;

    GestureFeedbackDrawTest() : ShippedLevelDraw("Level_01") {}

    // Presses on `from` and moves the finger to `to`, keeping it down; the frame is captured.
    void HoldDrag(glm::vec2 from, glm::vec2 to) {
        Touch(Engine::TouchPhase::Began, from);
        Touch(Engine::TouchPhase::Moved, to);
        screenshot.Capture(world);
    }
    // Node `owned` becomes the player's: a send from the player's node takes it, and the sender's
    // cool-down is ended so that it may send again.
    void TakeWithASend(int owned) {
        Map().TryMoveUnitsToNode(Node(SOURCE), Node(owned));
        for (int i = 0; i < 600 && Node(owned).MyOwner() != Node(SOURCE).MyOwner(); ++i) Frames(1);
        ASSERT_EQ(Node(owned).MyOwner(), Node(SOURCE).MyOwner());
        Node(SOURCE).ManualRestore();
        Frames(1);
    }
    // The overlay drawn over node `index`: the one whose label stands nearest under its centre.
    Gameplay::Map::NodeUI& Overlay(int index) {
        Gameplay::Map::NodeUI* nearest = nullptr;
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (Gameplay::Map::NodeUI* overlay : root->GetComponentsInChildren<Gameplay::Map::NodeUI>())
                if (!nearest || glm::distance(overlay->LabelRect().Center(), OnScreen(Node(index))) <
                                    glm::distance(nearest->LabelRect().Center(), OnScreen(Node(index))))
                    nearest = overlay;
        return *nearest;
    }
    // The point `back` pixels before the line's end at `to`, coming from `from`.
    static glm::vec2 Before(glm::vec2 from, glm::vec2 to, float back) { return to - glm::normalize(to - from) * back; }
    // Past the badge drawn over the target, so the line itself shows.
    static constexpr float kPastBadge = 80.0f;
};

TEST_F(GestureFeedbackDrawTest, LineReachesTheAdjacentTargetWithTheShareTheMapTakes) {
    const glm::vec2 from = OnScreen(Node(SOURCE)), to = OnScreen(Node(NEIGHBOUR));
    HoldDrag(from, to);
    const DragFeedbackView& view = Find<DragFeedbackView>();

    EXPECT_EQ(view.ShownSegments(), 1);
    ExpectColourAt(Before(from, to, kPastBadge), DragFeedbackView::LINE_COLOR);
    ASSERT_GT(Map().SendAmount(Node(SOURCE)), 0);
    EXPECT_EQ(view.ShownCount(), Map().SendAmount(Node(SOURCE)));
    ASSERT_TRUE(view.IsBadgeShown());
    EXPECT_EQ(view.CountText()->GetText(), std::to_string(Map().SendAmount(Node(SOURCE))));
    // The badge, in the line's colour, stands above the target (its number in the middle), clear
    // of the target's count bar, whose number it adds to.
    const glm::vec2 badge = to - glm::vec2(0.0f, DragFeedbackView::BADGE_LIFT);
    ExpectColourAt(badge - glm::vec2(Scenes::Prefabs::GestureFeedbackPrefab::BADGE_SIZE * 0.35f, 0.0f),
                   DragFeedbackView::LINE_COLOR);
    const Engine::Rect label = Overlay(NEIGHBOUR).LabelRect();
    EXPECT_LT(badge.y + Scenes::Prefabs::GestureFeedbackPrefab::BADGE_SIZE * 0.5f, label.position.y)
        << "the badge ends above the target's label";

    const int before = Node(SOURCE).UnitCount(), shown = view.ShownCount();
    Touch(Engine::TouchPhase::Ended, to);
    EXPECT_EQ(before - Node(SOURCE).UnitCount(), shown) << "the badge told what left";
    Frames(1);
    EXPECT_EQ(view.ShownSegments(), 0) << "the release clears the drawing";
}

// A tap on the share control by the counters turns the share from the game's half to all the
// units: the control says so, the badge of the next drag counts every unit and they all leave.
TEST_F(GestureFeedbackDrawTest, TheShareControlDecidesWhatTheBadgeCountsAndWhatLeaves) {
    auto& control = Find<Gameplay::UI::Screen::SendShareControl>();
    const Engine::Text& label = *control.GetGameObject().GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(label.GetText(), "SEND 50%");
    const glm::vec2 button = control.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    Touch(Engine::TouchPhase::Began, button);
    Touch(Engine::TouchPhase::Ended, button);
    EXPECT_EQ(label.GetText(), "SEND 100%");

    const glm::vec2 from = OnScreen(Node(SOURCE)), to = OnScreen(Node(NEIGHBOUR));
    HoldDrag(from, to);
    const DragFeedbackView& view = Find<DragFeedbackView>();
    const int before = Node(SOURCE).UnitCount();
    ASSERT_GT(before, 1);
    EXPECT_EQ(view.ShownCount(), before);
    EXPECT_EQ(view.CountText()->GetText(), std::to_string(before));
    Touch(Engine::TouchPhase::Ended, to);
    EXPECT_EQ(Node(SOURCE).UnitCount(), 0) << "every unit left";
}

TEST_F(GestureFeedbackDrawTest, DistantTargetDrawsTheRouteThroughOwnNodes) {
    TakeWithASend(NEIGHBOUR);
    const glm::vec2 from = OnScreen(Node(SOURCE)), hop = OnScreen(Node(NEIGHBOUR)), to = OnScreen(Node(BEYOND));
    HoldDrag(from, to);
    const DragFeedbackView& view = Find<DragFeedbackView>();

    EXPECT_EQ(view.ShownSegments(), 2);
    ExpectColourAt(Before(from, hop, 30.0f), DragFeedbackView::LINE_COLOR);
    ExpectColourAt(Before(hop, to, kPastBadge), DragFeedbackView::LINE_COLOR);
    EXPECT_EQ(view.ShownCount(), Map().SendAmount(Node(SOURCE)));
}

TEST_F(GestureFeedbackDrawTest, OverEmptyGroundTheLineFollowsTheFinger) {
    const glm::vec2 from = OnScreen(Node(SOURCE));
    const glm::vec2 finger = from + glm::vec2(0.0f, 350.0f);  // below the board, where no hex lies
    HoldDrag(from, finger);
    const DragFeedbackView& view = Find<DragFeedbackView>();

    EXPECT_EQ(view.ShownSegments(), 1);
    ExpectColourAt(Before(from, finger, 10.0f), DragFeedbackView::LINE_COLOR);
    EXPECT_FALSE(view.IsBadgeShown()) << "no badge without a target";
}

// While held, the cooling source's line is dimmed and counts nothing; the release is refused and
// answered at that node.
TEST_F(GestureFeedbackDrawTest, RefusedSendOnACoolingNodeDrawsTheRefusalAtThatNode) {
    TakeWithASend(NEIGHBOUR);
    for (int i = 0; i < 8; ++i) Node(SOURCE).AddUnit(Node(SOURCE).MyOwner(), Node(SOURCE).MyLevel(), nullptr);
    Map().TryMoveUnitsToNode(Node(SOURCE), Node(NEIGHBOUR));
    ASSERT_FALSE(Node(SOURCE).IsRestored());
    const glm::vec2 from = OnScreen(Node(SOURCE)), to = OnScreen(Node(4));
    HoldDrag(from, to);
    const DragFeedbackView& view = Find<DragFeedbackView>();
    EXPECT_EQ(view.ShownSegments(), 1);
    EXPECT_EQ(view.ShownCount(), 0);
    EXPECT_FALSE(Near(screenshot.PixelAt(Before(from, to, kPastBadge)), DragFeedbackView::LINE_COLOR));
    const int units = Node(SOURCE).UnitCount();
    Touch(Engine::TouchPhase::Ended, to);
    Frames(static_cast<int>(Gameplay::UI::Gesture::RefusalView::SHAKE_SECONDS / kFrame) + 2);  // the shake has settled
    screenshot.Capture(world);

    EXPECT_EQ(Node(SOURCE).UnitCount(), units) << "nothing left the cooling node";
    EXPECT_EQ(Find<Gameplay::UI::Gesture::RefusalView>().ShownAtNodes(), std::vector<int>{SOURCE});
    Color ownerColour{1.0f};
    for (const auto& race : content->GameProcessConfig->MapSettings.NodeSettings.RaceSettings)
        if (race.Race == Node(SOURCE).MyOwner()) ownerColour = race.HexAlbedoColor;
    using Scenes::Prefabs::GestureFeedbackPrefab;
    const float inBand = (GestureFeedbackPrefab::RING_SIZE + GestureFeedbackPrefab::RING_FACE_SIZE) * 0.25f;
    const float onRim = (GestureFeedbackPrefab::RING_SIZE + GestureFeedbackPrefab::RING_RIM) * 0.5f;
    ExpectColourAt(from - glm::vec2(0.0f, inBand), ownerColour);
    ExpectColourAt(from + glm::vec2(inBand, 0.0f), ownerColour);
    ExpectColourAt(from - glm::vec2(onRim, 0.0f), Gameplay::UI::Gesture::RefusalView::WORD_COLOR);

    Frames(static_cast<int>(Gameplay::UI::Gesture::RefusalView::SHOW_SECONDS / kFrame));
    EXPECT_TRUE(Find<Gameplay::UI::Gesture::RefusalView>().ShownAtNodes().empty()) << "the answer is brief";
}

}  // namespace

// A press on a node that is not the player's selects nothing, and says so on that node.
struct ForeignPressCase {
    const char* name;
    int node;  // Level_01: 1 is the bot's, 7 neutral, 5 empty
};

class ForeignPressDrawTest : public GestureFeedbackDrawTest, public ::testing::WithParamInterface<ForeignPressCase> {};

TEST_P(ForeignPressDrawTest, APressOnANodeThatIsNotThePlayersIsAnsweredThere) {
    const int node = GetParam().node;
    ASSERT_NE(Node(node).MyOwner(), Node(SOURCE).MyOwner());
    Touch(Engine::TouchPhase::Began, OnScreen(Node(node)));
    Frames(2);
    const auto& refusals = Find<Gameplay::UI::Gesture::RefusalView>();
    EXPECT_EQ(refusals.ShownAtNodes(), std::vector<int>{node});
    EXPECT_EQ(Gameplay::UI::Gesture::RefusalView::WordFor(
                  {node, -1, Core::SendRefusal::NOT_OWN_NODE, Core::UpgradeRefusal::NONE}),
              "NOT YOURS");
    bool wordShown = false;
    for (const Engine::Text* text : refusals.GetGameObject().GetComponentsInChildren<Engine::Text>())
        wordShown = wordShown || (text->GetGameObject().ActiveInHierarchy() && text->GetText() == "NOT YOURS");
    EXPECT_TRUE(wordShown);
    Touch(Engine::TouchPhase::Moved, OnScreen(Node(SOURCE)));
    Touch(Engine::TouchPhase::Ended, OnScreen(Node(SOURCE)));
    EXPECT_TRUE(Find<DragFeedbackView>().ShownSegments() == 0) << "nothing was selected";
}

INSTANTIATE_TEST_SUITE_P(Owners, ForeignPressDrawTest,
                         ::testing::Values(ForeignPressCase{"Bot", 1}, ForeignPressCase{"Neutral", 7},
                                           ForeignPressCase{"Empty", 5}),
                         [](const auto& info) { return std::string(info.param.name); });
