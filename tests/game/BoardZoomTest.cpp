// Zooming and panning a big board by touch and wheel, in a level scene played through the game's
// own input: a pinch spreads the board about the point between the fingers, two fingers moved
// together pan it, the wheel zooms about the pointer, the view never leaves the board and comes
// back to the level's own framing at zoom 1; a touch after a zoom selects the node under the
// finger (20 px off its centre), a single finger never moves the view, and a second finger ends
// a drag without sending.
#include "PlayedRun.h"
#include "TinyGameContent.h"

#include "Gameplay/GameCamera/BoardZoom.h"
#include "Gameplay/Units/UnitDrawing.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

using Engine::TouchPhase;
using Gameplay::GameCamera::BoardZoom;
using Testing::PlayedRun;

constexpr int PLAYABLE = 100;  // frames after which the level plays and the loading screen is gone

// A filled hexagon of radius 5, as the largest levels are: the player BLUE at the bottom corner,
// the bot RED at the top.
std::shared_ptr<const Scenes::GameContent> BigBoardContent() {
    auto content = std::make_shared<Scenes::GameContent>(*Testing::TinyGameContent({"Big"}, Core::RaceType::BLUE));
    std::string nodes;
    for (int q = -5; q <= 5; ++q)
        for (int r = std::max(-5, -q - 5); r <= std::min(5, -q + 5); ++r) {
            const char* owner = q == 0 && r == -5 ? "BLUE" : q == 0 && r == 5 ? "RED" : "NONE";
            if (!nodes.empty()) nodes += ", ";
            nodes += fmt::format(R"({{"q": {0}, "r": {1}, "owner": "{2}"}})", q, r, owner);
        }
    content->Layouts.erase("Big");
    content->Layouts.emplace(
        "Big", Scenes::LevelLayout::FromJson(nlohmann::json::parse("{\"nodes\": [" + nodes + "]}"), "big"));
    return content;
}

class BoardZoomTest : public ::testing::Test {
protected:
    static glm::vec2 OnScreen(int q, int r) {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(Scenes::LevelLayout::HexPosition(q, r)));
    }
    // The player's node and its neighbour towards the board's centre.
    static glm::vec2 Player() { return OnScreen(0, -5); }
    static glm::vec2 Neighbour() { return OnScreen(0, -4); }
    static float Spacing() { return glm::distance(Player(), Neighbour()); }
    static void Finger(Engine::World& world, int finger, TouchPhase phase, glm::vec2 at) {
        world.GetInput().QueueTouch(finger, phase, at);
    }

    // Plays the big board for `seconds` without a bot; `frame(world, n)` acts before frame n. With
    // $HEXCLASH_PICTURES set, the last frame is drawn there as `picture`, at a phone's 390 x 844.
    PlayedRun Play(std::function<void(Engine::World&, int)> frame, double seconds = 4.0, const char* picture = nullptr) {
        Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
            nlohmann::json::parse(fmt::format(R"({{"scene": "Big", "bot": false, "duration": {0}}})", seconds)), "test",
            BigBoardContent()));
        int count = 0;
        const char* folder = std::getenv("HEXCLASH_PICTURES");
        runner.SetBeforeFrame([&](Engine::World& world) {
            if (count == 0 && picture && folder) Gameplay::Units::UnitDrawing::Require();  // the figures drawn
            frame(world, count++);
        });
        if (picture && folder)
            runner.SetLastFrameView([&](Engine::World& world) {
                Engine::HeadlessScreenshot screenshot{390, 844};
                Engine::SdlUiPainter painter;
                screenshot.Renderer().SetOverlayPainter(&painter);
                screenshot.Capture(world);
                screenshot.Renderer().SetOverlayPainter(nullptr);
                screenshot.WritePng(std::filesystem::path(folder) / picture);
            });
        return PlayedRun::Of(runner);
    }

    // Two fingers either side of `centre`, `from` apart, spread to `to` apart over ten frames from
    // frame `start`, moved `slide` pixels together as they go.
    static void Pinch(Engine::World& world, int frame, int start, glm::vec2 centre, float from, float to,
                      glm::vec2 slide = glm::vec2(0.0f)) {
        const int step = frame - start;
        if (step < 0 || step > 11) return;
        const float t = std::min(step, 10) / 10.0f;
        const float half = (from + (to - from) * t) * 0.5f;
        const glm::vec2 middle = centre + slide * t;
        const TouchPhase phase = step == 0 ? TouchPhase::Began : step == 11 ? TouchPhase::Ended : TouchPhase::Moved;
        Finger(world, 1, phase, middle - glm::vec2(half, 0.0f));
        Finger(world, 2, phase, middle + glm::vec2(half, 0.0f));
    }
};

TEST_F(BoardZoomTest, APinchSpreadsTheBoardAboutTheFingersAndATouchBesideANodeThenSelectsIt) {
    glm::vec2 pinchedAt{0.0f}, playerAfter{0.0f};
    float before = 0.0f, after = 0.0f;
    const PlayedRun run = Play([&](Engine::World& world, int frame) {
        if (frame == PLAYABLE) {
            before = Spacing();
            pinchedAt = Player();
        }
        Pinch(world, frame, PLAYABLE, pinchedAt, 100.0f, 200.0f);
        if (frame == PLAYABLE + 20) {
            after = Spacing();
            playerAfter = Player();
            Finger(world, 0, TouchPhase::Began, Player() + glm::vec2(20.0f, 0.0f));
        }
        if (frame == PLAYABLE + 21) Finger(world, 0, TouchPhase::Moved, Neighbour());
        if (frame == PLAYABLE + 22) Finger(world, 0, TouchPhase::Ended, Neighbour());
    }, 4.0, "phone-zoom.png");
    // Twice as far apart; the neighbour, further up the tilted board, a little less.
    EXPECT_NEAR(after / before, 2.0f, 0.05f) << "the fingers went twice as far apart";
    EXPECT_NEAR(glm::distance(playerAfter, pinchedAt), 0.0f, 1.0f) << "the ground under the fingers stays";
    EXPECT_GE(after, 44.0f * 1080.0f / 390.0f * 0.5f) << "neighbours a thumb apart on a phone";
    ASSERT_FALSE(run.Lines("launch").empty()) << "the press 20 px off the player's node selected it";
    EXPECT_EQ(run.Lines("launch").front()["race"], "BLUE");
}

TEST_F(BoardZoomTest, TwoFingersMovedTogetherPanTheZoomedBoard) {
    glm::vec2 centre{0.0f}, before{0.0f}, after{0.0f};
    const glm::vec2 slide{-120.0f, 80.0f};
    Play([&](Engine::World& world, int frame) {
        if (frame == PLAYABLE) centre = Player();
        Pinch(world, frame, PLAYABLE, centre, 100.0f, 200.0f);
        if (frame == PLAYABLE + 15) before = Player();
        Pinch(world, frame, PLAYABLE + 15, before, 200.0f, 200.0f, slide);
        if (frame == PLAYABLE + 30) after = Player();
    });
    EXPECT_NEAR(after.x - before.x, slide.x, 1.0f);
    EXPECT_NEAR(after.y - before.y, slide.y, 1.0f);
}

// Ten notches in stop at the largest zoom, the point under the pointer staying put; ten notches
// out come back to the level's framing exactly; panning at zoom 1 moves nothing.
TEST_F(BoardZoomTest, TheWheelZoomsAboutThePointerWithinTheBoardAndBackToTheFraming) {
    glm::vec2 framed{0.0f}, pointer{0.0f}, zoomedPlayer{0.0f}, back{0.0f}, panned{0.0f};
    float framedSpacing = 0.0f, zoomedSpacing = 0.0f;
    Play([&](Engine::World& world, int frame) {
        if (frame == PLAYABLE) {
            framed = Player();
            framedSpacing = Spacing();
            pointer = Player();
            world.GetInput().QueueWheel(10.0f, pointer);
        }
        if (frame == PLAYABLE + 2) {
            zoomedSpacing = Spacing();
            zoomedPlayer = Player();
            world.GetInput().QueueWheel(-10.0f, pointer + glm::vec2(300.0f, -500.0f));
        }
        if (frame == PLAYABLE + 4) back = Player();
        Pinch(world, frame, PLAYABLE + 5, pointer + glm::vec2(0.0f, -300.0f), 200.0f, 200.0f, {300.0f, 0.0f});
        if (frame == PLAYABLE + 20) panned = Player();
    });
    EXPECT_NEAR(zoomedSpacing / framedSpacing, BoardZoom::MAX_ZOOM, 0.15f);
    EXPECT_NEAR(glm::distance(zoomedPlayer, pointer), 0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(back, framed), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(panned, framed), 0.0f, 0.01f) << "at zoom 1 the whole board is in view already";
}

TEST_F(BoardZoomTest, OneFingerNeverMovesTheViewAndASecondFingerEndsADragWithoutSending) {
    glm::vec2 before{0.0f}, after{0.0f};
    const PlayedRun run = Play([&](Engine::World& world, int frame) {
        if (frame == PLAYABLE) {
            before = Player();
            Finger(world, 0, TouchPhase::Began, Player());
        }
        if (frame == PLAYABLE + 1) Finger(world, 0, TouchPhase::Moved, (Player() + Neighbour()) * 0.5f);
        if (frame == PLAYABLE + 2) Finger(world, 5, TouchPhase::Began, Player() + glm::vec2(0.0f, -400.0f));
        if (frame == PLAYABLE + 3) Finger(world, 0, TouchPhase::Moved, Neighbour());
        if (frame == PLAYABLE + 4) Finger(world, 0, TouchPhase::Ended, Neighbour());
        if (frame == PLAYABLE + 5) Finger(world, 5, TouchPhase::Ended, Player() + glm::vec2(0.0f, -400.0f));
        if (frame == PLAYABLE + 6) after = Player();
    });
    EXPECT_NEAR(glm::distance(after, before), 0.0f, 0.01f);
    EXPECT_TRUE(run.Lines("launch").empty()) << "the drag a second finger joined sends nothing";
}

}  // namespace
