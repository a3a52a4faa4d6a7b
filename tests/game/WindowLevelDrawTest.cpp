// What the player sees of a running level, drawn on the software renderer with the UI painter:
// every hex shows its owner's colour at its centre, a selected node's warrior is outlined, the win
// screen's continue button is drawn and a click on it raises the continue press, and a touch on a
// button never reaches the map behind it; the interface drawn from its cached shapes is the same
// picture as drawn from triangles.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Units/UnitDrawing.h"

#include "ClassicAssets.h"
#include "Gameplay/Map/NodeView.h"
#include "Models/HexPrism.h"
#include "Models/WarriorModel.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/Prefabs/ScreensPrefab.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Core::RaceType;
using Engine::Color;
using Gameplay::Map::MapNode;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTolerance = 4.0f / 255.0f;
constexpr const char* kLevel = "Level_01";

bool Near(Color actual, Color expected) {
    return std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
           std::abs(actual.b - expected.b) <= kTolerance;
}

// The shipped game's first level, started as the player starts it, with the screen captured.
class WindowLevelDrawTest : public ::testing::Test {
protected:
    WindowLevelDrawTest() {
        world.GetLogger().SetEcho(false);
        screenshot.Renderer().SetOverlayPainter(&painter);
        content = Testing::ClassicContent();
        Scenes::GameScenes::Register(world.Scenes(), content);
        Gameplay::Units::UnitDrawing::Require();  // the figures are drawn
        world.Scenes().LoadScene(kLevel);
        Frames(20);
    }
    ~WindowLevelDrawTest() override { screenshot.Renderer().SetOverlayPainter(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    Gameplay::Map::MapController& Map() {
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) return *map;
        throw std::runtime_error("no map in the level");
    }
    MapNode& FirstNodeOf(RaceType owner) {
        for (MapNode* node : Map().Nodes())
            if (node->MyOwner() == owner) return *node;
        throw std::runtime_error("no node of the wanted owner");
    }
    static Gameplay::Units::Unit* StandingUnit(const MapNode& node) {
        return node.GetComponent<Gameplay::Map::NodeView>()->Model();
    }
    static glm::vec2 OnScreen(const glm::vec3& world) {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
    }
    // The hex colour the player is meant to see: the owner's configured hex colour, or for an
    // unowned hex the colour its inner face was authored with, lit as a face looking up.
    Color OwnerColour(const MapNode& node) const {
        Color albedo = node.GetGameObject()
                           .GetComponentInChildren<Engine::MeshRenderer>()
                           ->GetMaterial(Models::HexPrism::InnerSlot)
                           .Albedo();
        for (const auto& race : content->GameProcessConfig->MapSettings.NodeSettings.RaceSettings)
            if (node.MyOwner() != RaceType::NONE && race.Race == node.MyOwner()) albedo = race.HexAlbedoColor;
        return Engine::Lighting{}.Shade({0.0f, 1.0f, 0.0f}, albedo, Color(0, 0, 0, 1));
    }
    Engine::Button& FindButton(const char* name) {
        for (const auto& root : world.Scenes().ActiveScene()->Roots())
            if (Engine::Button* found = Scenes::Prefabs::ScreensPrefab::FindButton(*root, name)) return *found;
        throw std::runtime_error(std::string("no button ") + name);
    }
    void Touch(Engine::TouchPhase phase, glm::vec2 at) {
        world.GetInput().QueueTouch(0, phase, at);
        world.Step(kFrame);
    }
    // Samples every other logical pixel of `area` in two captures and counts the points that are
    // `colour` in the second and were not in the first.
    struct Capture {
        std::vector<Color> pixels;
    };
    Capture CaptureArea(const Engine::Rect& area) {
        screenshot.Capture(world);
        Capture capture;
        ForEachPoint(area, [&](glm::vec2 point) { capture.pixels.push_back(screenshot.PixelAt(point)); });
        return capture;
    }
    static int TurnedInto(const Engine::Rect& area, const Capture& before, const Capture& after, Color colour) {
        int count = 0;
        size_t i = 0;
        ForEachPoint(area, [&](glm::vec2) {
            count += !Near(before.pixels[i], colour) && Near(after.pixels[i], colour);
            ++i;
        });
        return count;
    }
    template <typename Visit>
    static void ForEachPoint(const Engine::Rect& area, Visit visit) {
        for (float y = area.position.y; y < area.position.y + area.size.y; y += 2.0f)
            for (float x = area.position.x; x < area.position.x + area.size.x; x += 2.0f) visit({x, y});
    }
    Engine::World world;
    Engine::HeadlessScreenshot screenshot{540, 960};
    Engine::SdlUiPainter painter;
    std::shared_ptr<const Scenes::GameContent> content;
};

// The warrior standing on the centre and the kind's look (a bridge's planks) are set aside, so
// the hex under them shows.
TEST_F(WindowLevelDrawTest, EachNodesProjectedCentreHasItsOwnersColour) {
    for (MapNode* node : Map().Nodes()) {
        if (Gameplay::Units::Unit* unit = StandingUnit(*node)) unit->GetGameObject().SetActive(false);
        for (Engine::MeshRenderer* part : node->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>())
            if (part->GetGameObject().Name() == "Kind") part->GetGameObject().SetActive(false);
    }
    screenshot.Capture(world);
    std::set<RaceType> owners;
    for (MapNode* node : Map().Nodes()) {
        SCOPED_TRACE(node->GetGameObject().Name());
        owners.insert(node->MyOwner());
        const Color seen = screenshot.PixelAt(OnScreen(node->MyPosition()));
        const Color wanted = OwnerColour(*node);
        EXPECT_TRUE(Near(seen, wanted)) << "seen " << seen.r << ", " << seen.g << ", " << seen.b << "; wanted "
                                        << wanted.r << ", " << wanted.g << ", " << wanted.b;
    }
    EXPECT_EQ(owners, (std::set<RaceType>{RaceType::NONE, RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE}))
        << "the level shows every kind of owner";
}

// Pressing on the player's node selects it: an outline appears around its warrior, under it.
TEST_F(WindowLevelDrawTest, SelectedNodesWarriorIsOutlined) {
    MapNode& node = FirstNodeOf(RaceType::BLUE);
    Gameplay::Units::Unit* unit = StandingUnit(node);
    ASSERT_NE(unit, nullptr);
    const auto* outline = unit->GetComponent<Engine::Outline>();
    const float height = Models::WarriorModel::Height * unit->MyTransform().LocalScale().y;
    const glm::vec2 feet = OnScreen(node.MyPosition());
    const glm::vec2 head = OnScreen(node.MyPosition() + glm::vec3(0.0f, height, 0.0f));
    const float margin = 2.0f * outline->Width() + 20.0f;
    const Engine::Rect around{{feet.x - (feet.y - head.y) * 0.5f - margin, head.y - margin},
                              {feet.y - head.y + 2.0f * margin, feet.y - head.y + margin}};

    const Capture before = CaptureArea(around);
    Touch(Engine::TouchPhase::Began, feet);
    Frames(2);
    ASSERT_TRUE(outline->Enabled()) << "the press selects the node";
    const Capture after = CaptureArea(around);

    EXPECT_GT(TurnedInto(around, before, after, outline->GetColor()), 100) << "the outline is drawn";
    const glm::vec2 body = OnScreen(node.MyPosition() + glm::vec3(0.0f, height * 0.6f, 0.0f));
    EXPECT_FALSE(Near(screenshot.PixelAt(body), outline->GetColor())) << "the warrior is drawn over its outline";
    Touch(Engine::TouchPhase::Ended, feet);
}

struct TouchCase {
    const char* name;
    bool buttonOverNode;
};

class WindowLevelTouchTest : public WindowLevelDrawTest, public ::testing::WithParamInterface<TouchCase> {};

// The pause button, moved over the player's node, takes the press; without it the press selects
// the node.
TEST_P(WindowLevelTouchTest, ButtonOverTheMapKeepsTheTouchFromIt) {
    int pulses = 0, pauses = 0;
    struct Counter {
        int* pulses;
        int* pauses;
        void OnPulse(const Services::Events::PlayVibroEvent&) { ++*pulses; }
        void OnPause(const Services::Events::PressPauseEvent&) { ++*pauses; }
    } counter{&pulses, &pauses};
    Services::Events::EventBus<Services::Events::PlayVibroEvent>::AddListener(&counter, &Counter::OnPulse);
    Services::Events::EventBus<Services::Events::PressPauseEvent>::AddListener(&counter, &Counter::OnPause);
    MapNode& node = FirstNodeOf(RaceType::BLUE);
    const glm::vec2 at = OnScreen(node.MyPosition());
    if (GetParam().buttonOverNode) {
        auto* layout = FindButton(Scenes::Prefabs::ScreensPrefab::PAUSE_BUTTON).GetComponent<Engine::RectTransform>();
        layout->SetAnchoredPosition(layout->AnchoredPosition() + at - layout->ScreenRect().Center());
        Frames(1);
    }

    Touch(Engine::TouchPhase::Began, at);
    const bool selected = StandingUnit(node)->GetComponent<Engine::Outline>()->Enabled();
    Touch(Engine::TouchPhase::Ended, at);

    EXPECT_EQ(selected, !GetParam().buttonOverNode);
    EXPECT_EQ(pulses, GetParam().buttonOverNode ? 0 : 1);
    EXPECT_EQ(pauses, GetParam().buttonOverNode ? 1 : 0);
    Services::Events::EventBus<Services::Events::PlayVibroEvent>::RemoveListener(&counter, &Counter::OnPulse);
    Services::Events::EventBus<Services::Events::PressPauseEvent>::RemoveListener(&counter, &Counter::OnPause);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowLevelTouchTest,
                         ::testing::Values(TouchCase{"ButtonOverNode", true}, TouchCase{"NothingOverNode", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLevelDrawTest, WinScreenDrawsContinueAndItsClickRaisesTheContinuePress) {
    int presses = 0;
    struct Counter {
        int* presses;
        void On(const Services::Events::PressContinueEvent&) { ++*presses; }
    } counter{&presses};
    Services::Events::EventBus<Services::Events::PressContinueEvent>::AddListener(&counter, &Counter::On);

    Services::Events::EventBus<Services::Events::GameCompletedEvent>::RaiseRegistrationInfo({});
    Engine::Button& button = FindButton(Scenes::Prefabs::ScreensPrefab::CONTINUE_BUTTON);
    for (int frame = 0; frame < 600 && !button.AcceptsTouches(); ++frame) Frames(1);
    ASSERT_TRUE(button.AcceptsTouches()) << "the continue button appears on the win screen";

    screenshot.Capture(world);
    const Engine::Rect rect = *button.ScreenRect();
    const glm::vec2 nearLeftEdge{rect.position.x + rect.size.x * 0.08f, rect.Center().y};
    EXPECT_TRUE(Near(screenshot.PixelAt(nearLeftEdge), button.GetComponent<Engine::Image>()->GetColor()));

    Touch(Engine::TouchPhase::Began, rect.Center());
    Touch(Engine::TouchPhase::Ended, rect.Center());
    EXPECT_EQ(presses, 1);
    Services::Events::EventBus<Services::Events::PressContinueEvent>::RemoveListener(&counter, &Counter::On);
}

// The interface's shapes come from cached textures once they look the same two frames running;
// the level drawn from them must be the picture drawn from triangles, to the pixel, at the
// canvas's own size and at scales that do and do not divide it evenly.
struct CachedDrawCase {
    const char* name;
    int width;
    int height;
};

class WindowLevelCachedDrawTest : public WindowLevelDrawTest, public ::testing::WithParamInterface<CachedDrawCase> {};

TEST_P(WindowLevelCachedDrawTest, ShapesFromTheCacheDrawTheSamePixelsAsTriangles) {
    Engine::HeadlessScreenshot shot(GetParam().width, GetParam().height);
    Engine::SdlUiPainter fresh;
    shot.Renderer().SetOverlayPainter(&fresh);
    shot.Capture(world);
    const std::vector<uint32_t> fromTriangles = shot.Pixels();
    ASSERT_EQ(fresh.Shapes().CachedTextures(), 0u) << "nothing is cached from a single frame";

    shot.Capture(world);
    shot.Capture(world);
    EXPECT_GT(fresh.Shapes().CachedTextures(), 10u);
    const std::vector<uint32_t> fromCache = shot.Pixels();
    shot.Renderer().SetOverlayPainter(nullptr);
    size_t differing = 0;
    for (size_t i = 0; i < fromTriangles.size(); ++i) differing += fromTriangles[i] != fromCache[i];
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLevelCachedDrawTest,
                         ::testing::Values(CachedDrawCase{"CanvasSize", 1080, 1920}, CachedDrawCase{"Half", 540, 960},
                                           CachedDrawCase{"TwoThirds", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
