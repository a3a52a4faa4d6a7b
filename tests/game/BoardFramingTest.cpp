// The level camera's board fit: the board's projected outline lies inside the area it is framed
// in, touches it on the side that binds (the width for a wide board, the height for a tall one),
// and is centred in it; under the tilt the far edge comes out narrower than the near one, and
// the fit uses the real outline rather than the flat extent.
#include "Gameplay/GameCamera/BoardFraming.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

using Gameplay::GameCamera::BoardFraming;

constexpr float kPitch = 48.0f;
constexpr float kFieldOfView = 35.0f;
constexpr float kPixels = 0.5f;

struct FramingCase {
    const char* name;
    glm::vec2 boardSize;  // x across, z deep, world units
    Engine::Rect area;
    bool widthBinds;
};

class BoardFramingTest : public ::testing::TestWithParam<FramingCase> {
protected:
    BoardFramingTest() { world.GetLogger().SetEcho(false); }

    // A flat board's corners and a point above each corner, as the warriors rise from the hexes.
    static std::vector<glm::vec3> Board(glm::vec2 size) {
        std::vector<glm::vec3> points;
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                for (float y : {0.0f, 5.0f}) points.push_back({x * size.x, y, z * size.y + 40.0f});
        return points;
    }
    Engine::Rect Projected(const std::vector<glm::vec3>& points) const {
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const glm::vec3& point : points) {
            const glm::vec2 screen(camera.WorldToScreenPoint(point));
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
        return {low, high - low};
    }
    void Place(const Gameplay::GameCamera::CameraPose& pose) {
        camera.GetTransform().SetPosition(pose.Position);
        camera.GetTransform().SetRotation(pose.Rotation);
        camera.SetFieldOfView(kFieldOfView);
    }

    Engine::World world;
    Engine::Camera& camera = world.CreateObject("Camera").AddComponent<Engine::Camera>();
};

TEST_P(BoardFramingTest, BoardFillsTheAreaOnItsBindingSideAndIsCentred) {
    const FramingCase& c = GetParam();
    const std::vector<glm::vec3> board = Board(c.boardSize);
    Place(BoardFraming::Fit(board, c.area, kPitch, kFieldOfView));
    const Engine::Rect seen = Projected(board);

    EXPECT_GE(seen.position.x, c.area.position.x - kPixels);
    EXPECT_GE(seen.position.y, c.area.position.y - kPixels);
    EXPECT_LE(seen.Max().x, c.area.Max().x + kPixels);
    EXPECT_LE(seen.Max().y, c.area.Max().y + kPixels);
    if (c.widthBinds)
        EXPECT_NEAR(seen.size.x, c.area.size.x, kPixels);
    else
        EXPECT_NEAR(seen.size.y, c.area.size.y, kPixels);
    EXPECT_NEAR(seen.Center().x, c.area.Center().x, kPixels);
    EXPECT_NEAR(seen.Center().y, c.area.Center().y, kPixels);

    const glm::vec2 farLeft(camera.WorldToScreenPoint(board[2])), farRight(camera.WorldToScreenPoint(board[6]));
    const glm::vec2 nearLeft(camera.WorldToScreenPoint(board[0])), nearRight(camera.WorldToScreenPoint(board[4]));
    EXPECT_LT(farRight.x - farLeft.x, nearRight.x - nearLeft.x) << "the far edge is narrower under the tilt";
    EXPECT_LT(farLeft.y, nearLeft.y) << "north is up the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardFramingTest,
    ::testing::Values(
        FramingCase{"WideBoardInThePlayArea", {160.0f, 160.0f}, {{24.0f, 290.0f}, {1032.0f, 1560.0f}}, true},
        FramingCase{"TallBoardInThePlayArea", {40.0f, 400.0f}, {{24.0f, 290.0f}, {1032.0f, 1560.0f}}, false},
        FramingCase{"DeepBoardBetweenSummaryAndButtons", {160.0f, 400.0f}, {{24.0f, 600.0f}, {1032.0f, 830.0f}}, false},
        FramingCase{"OffCentreArea", {100.0f, 60.0f}, {{0.0f, 0.0f}, {500.0f, 500.0f}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFramingRefusals, NoBoardOrNoAreaIsRefused) {
    EXPECT_THROW(BoardFraming::Fit({}, {{0.0f, 0.0f}, {100.0f, 100.0f}}, kPitch, kFieldOfView), std::invalid_argument);
    EXPECT_THROW(BoardFraming::Fit({glm::vec3(0.0f)}, {{0.0f, 0.0f}, {0.0f, 100.0f}}, kPitch, kFieldOfView),
                 std::invalid_argument);
}

}  // namespace
