// The node labels of the largest shipped level, drawn on the software renderer at the canvas's
// full size: no two labels' rectangles overlap, no label text is smaller than the legible minimum,
// every shown label has its count drawn inside its rectangle, and the board fills the part of the
// canvas the HUD leaves free on its binding side.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Units/UnitDrawing.h"

#include "ClassicAssets.h"
#include "Gameplay/Map/NodeUI.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MapSceneBuilder.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace {

using Gameplay::Map::NodeUI;

constexpr float kFrame = 1.0f / 60.0f;

// The comparisons are strict on both axes, so rectangles that merely touch do not overlap: one
// spanning x 0 to 10 and another spanning 10 to 20 give false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.position.x < b.Max().x && b.position.x < a.Max().x && a.position.y < b.Max().y && b.position.y < a.Max().y;
}

class NodeLabelsOnLargeMapTest : public ::testing::Test {
protected:
    NodeLabelsOnLargeMapTest() {
        world.GetLogger().SetEcho(false);
        screenshot.Renderer().SetOverlayPainter(&painter);
        // The content has to be in place first, because both the scene registration and
        // LargestLevel() below read it.
        content = Testing::ClassicContent();
        Scenes::GameScenes::Register(world.Scenes(), content);
        Gameplay::Units::UnitDrawing::Require();  // the figures are drawn
        world.Scenes().LoadScene(LargestLevel());
        // Twenty frames, a third of a second of game time, pass before a test measures anything in
        // the loaded level.
        for (int i = 0; i < 20; ++i) world.Step(kFrame);
    }
    // Members are destroyed in reverse order, so the painter goes before the screenshot. Detaching
    // it here keeps the renderer from holding a pointer to a dead painter.
    ~NodeLabelsOnLargeMapTest() override { screenshot.Renderer().SetOverlayPainter(nullptr); }

    // Largest means most nodes in the layout. The comparison is strict, so the first of several
    // equal scenes wins, and the name stays empty if no scene has a node.
    std::string LargestLevel() const {
        std::string largest;
        size_t most = 0;
        for (const auto& scene : content->ScenesDataConfig->Scenes()) {
            const size_t nodes = content->Layout(scene.LayoutName()).Nodes.size();
            // Count and name are assigned together, so they always belong to the same scene.
            if (nodes > most) std::tie(most, largest) = std::tie(nodes, scene.SceneName());
        }
        return largest;
    }
    // Returns the first controller found below the roots, and throws instead of returning null, so
    // callers may use the result unchecked.
    Gameplay::Map::MapController& Map() {
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) return *map;
        throw std::runtime_error("no map in the level");
    }
    // The list follows the order of the roots and of the components below them. The overlap test
    // pairs it by index with Map().Nodes(), so both must keep the same order.
    std::vector<NodeUI*> Overlays() {
        std::vector<NodeUI*> overlays;
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            for (NodeUI* overlay : root->GetComponentsInChildren<NodeUI>()) overlays.push_back(overlay);
        return overlays;
    }
    // The size a text is drawn at: its font size times its element's scale on the screen.
    static float DrawnTextSize(const Engine::Text& text) {
        const auto& layout = *text.GetComponent<Engine::RectTransform>();
        // For example, font size 20 in an element 30 high that covers 24 on the screen is drawn at
        // 20 * 24 / 30 = 16.
        return static_cast<float>(text.FontSize()) * layout.ScreenRect().size.y / layout.Size().y;
    }
    static std::vector<const Engine::Text*> LabelTexts(NodeUI& overlay) {
        std::vector<const Engine::Text*> texts;
        for (const char* name : {"UnitCount", "Level"}) {
            Engine::GameObject* element = Scenes::Prefabs::ScreensPrefab::FindElement(overlay.GetGameObject(), name);
            // A text counts only if its element and the element's direct parent are both active,
            // so a hidden level badge is not measured.
            if (element && element->ActiveSelf() && element->Parent()->ActiveSelf())
                texts.push_back(element->GetComponent<Engine::Text>());
        }
        return texts;
    }

    Engine::World world;
    Engine::HeadlessScreenshot screenshot{Engine::LogicalScreen::Width, Engine::LogicalScreen::Height};
    Engine::SdlUiPainter painter;
    std::shared_ptr<const Scenes::GameContent> content;
};

TEST_F(NodeLabelsOnLargeMapTest, NoTwoLabelsOverlapAndNoneIsBelowTheLegibleSize) {
    const std::vector<NodeUI*> overlays = Overlays();
    // An assertion, not an expectation: with unequal sizes the indexing of Nodes() below could run
    // past the end.
    ASSERT_EQ(overlays.size(), Map().Nodes().size());
    for (size_t i = 0; i < overlays.size(); ++i) {
        SCOPED_TRACE(Map().Nodes()[i]->GetGameObject().Name());
        const std::vector<const Engine::Text*> texts = LabelTexts(*overlays[i]);
        ASSERT_FALSE(texts.empty()) << "the count is always shown";
        for (const Engine::Text* text : texts) EXPECT_GE(DrawnTextSize(*text), NodeUI::MIN_LEGIBLE_TEXT_PX);
        // Starting at i + 1 checks each pair once and no label against itself; four overlays give
        // six comparisons.
        for (size_t j = i + 1; j < overlays.size(); ++j)
            EXPECT_FALSE(Overlap(overlays[i]->LabelRect(), overlays[j]->LabelRect()))
                << "overlaps the label of " << Map().Nodes()[j]->GetGameObject().Name();
    }
}

// The count is white on the bar: a shown label has white pixels inside its rectangle.
TEST_F(NodeLabelsOnLargeMapTest, EveryShownLabelIsDrawnInsideItsRectangle) {
    // The pixels read below come from this capture, so it has to run first.
    screenshot.Capture(world);
    int shown = 0;
    for (NodeUI* overlay : Overlays()) {
        if (!overlay->GetGameObject().FindChild("Info")->ActiveSelf()) continue;
        ++shown;
        const Engine::Rect rect = overlay->LabelRect();
        int white = 0;
        // Samples the rectangle in steps of one unit; a label of 40 by 12 gives 480 samples.
        for (float y = rect.position.y; y < rect.Max().y; y += 1.0f)
            for (float x = rect.position.x; x < rect.Max().x; x += 1.0f) {
                const Engine::Color seen = screenshot.PixelAt({x, y});
                // The condition adds 0 or 1. All three channels must be bright, so a saturated bar
                // colour with one strong channel is not taken for the digits.
                white += seen.r > 0.9f && seen.g > 0.9f && seen.b > 0.9f;
            }
        EXPECT_GT(white, 20) << "a count is drawn in the label at " << rect.position.x << ", " << rect.position.y;
    }
    // Without this check a level whose labels were all hidden would pass, because the loop would
    // skip every overlay.
    EXPECT_GT(shown, 0) << "the level starts with owned nodes";
}

TEST_F(NodeLabelsOnLargeMapTest, BoardFillsTheFreePartOfTheCanvasOnItsBindingSide) {
    // The bounds start inverted so that the first centre sets both. lowest() is needed for the
    // maximum, since min() of a float is a small positive number.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto* node : Map().Nodes()) {
        const glm::vec2 centre(Engine::Camera::Main()->WorldToScreenPoint(node->MyPosition()));
        low = glm::min(low, centre);
        high = glm::max(high, centre);
    }
    const Engine::Rect area = Scenes::MapSceneBuilder::PLAY_AREA;
    // These four limits hold for the hex centres; the outer halves of the border hexes are not
    // measured.
    EXPECT_GE(low.y, area.position.y);
    EXPECT_LE(high.y, area.Max().y);
    EXPECT_GE(low.x, area.position.x);
    EXPECT_LE(high.x, area.Max().x);
    // Each axis is divided by its own length. A spread of 900 by 300 in an area of 1000 by 600
    // gives 0.9 and 0.5, and the larger share is the one tested.
    const glm::vec2 share = (high - low) / area.size;
    EXPECT_GT(std::max(share.x, share.y), 0.8f) << "hex centres span most of the area's binding side";
}

}  // namespace
