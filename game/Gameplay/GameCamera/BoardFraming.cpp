// The board fit: a few rounds of "scale the distance, slide the camera" until the projected board
// fills the area. The board's size on screen goes with the inverse of its depth and slides with
// the camera's sideways moves, so each round lands closer; the fit stops once the outline is
// within a hundredth of a pixel of where it should be.
#include "Gameplay/GameCamera/BoardFraming.h"

#include "engine/render/LogicalScreen.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Gameplay::GameCamera {

namespace {

constexpr int MAX_ROUNDS = 100;
constexpr float SETTLED_PIXELS = 0.01f;

struct ScreenBounds {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    glm::vec2 Size() const { return high - low; }
    glm::vec2 Centre() const { return (low + high) * 0.5f; }
};

// The points in the camera's own frame project as on Engine::Camera: x right, y up, z depth.
ScreenBounds Project(const std::vector<glm::vec3>& viewPoints, const glm::vec3& camera, glm::vec2 halfExtent) {
    ScreenBounds bounds;
    const glm::vec2 canvas = Engine::LogicalScreen::Size();
    for (const glm::vec3& point : viewPoints) {
        const glm::vec3 view = point - camera;
        const glm::vec2 ndc = glm::vec2(view) / (halfExtent * view.z);
        const glm::vec2 screen{(ndc.x + 1.0f) * 0.5f * canvas.x, (1.0f - ndc.y) * 0.5f * canvas.y};
        bounds.low = glm::min(bounds.low, screen);
        bounds.high = glm::max(bounds.high, screen);
    }
    return bounds;
}

}  // namespace

glm::quat BoardFraming::LookingNorth(float pitchDegrees) {
    const float pitch = glm::radians(pitchDegrees);
    const glm::vec3 forward{0.0f, -std::sin(pitch), std::cos(pitch)};
    return glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f));
}

CameraPose BoardFraming::Fit(const std::vector<glm::vec3>& boardPoints, const Engine::Rect& area, float pitchDegrees,
                             float fieldOfViewDegrees) {
    if (boardPoints.empty()) throw std::invalid_argument("A board to frame needs at least one point.");
    if (!(area.size.x > 0.0f) || !(area.size.y > 0.0f))
        throw std::invalid_argument("The area to frame a board in must have a positive size.");
    const glm::quat rotation = LookingNorth(pitchDegrees);
    const glm::quat toView = glm::inverse(rotation);
    std::vector<glm::vec3> viewPoints;
    viewPoints.reserve(boardPoints.size());
    glm::vec3 centre{0.0f}, low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& point : boardPoints) {
        viewPoints.push_back(toView * point);
        centre += viewPoints.back();
        low = glm::min(low, viewPoints.back());
        high = glm::max(high, viewPoints.back());
    }
    centre /= static_cast<float>(viewPoints.size());

    const float halfHeight = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    const glm::vec2 halfExtent{halfHeight * Engine::LogicalScreen::Aspect, halfHeight};
    const glm::vec2 canvas = Engine::LogicalScreen::Size();
    // Start far enough back that every point is in front of the camera, however small the board.
    float depth = 4.0f * std::max(glm::length(high - low), 1.0f) / halfHeight;
    glm::vec3 camera = centre - glm::vec3(0.0f, 0.0f, depth);
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        const ScreenBounds bounds = Project(viewPoints, camera, halfExtent);
        const glm::vec2 size = glm::max(bounds.Size(), glm::vec2(1e-3f));
        const float grow = std::min(area.size.x / size.x, area.size.y / size.y);
        const glm::vec2 slide = area.Center() - bounds.Centre();
        if (std::abs(grow - 1.0f) * std::max(size.x, size.y) < SETTLED_PIXELS && glm::length(slide) < SETTLED_PIXELS)
            break;
        // One pixel at the board's depth is this many world units across and up.
        const glm::vec2 unitsPerPixel = 2.0f * halfExtent * depth / canvas;
        camera.x -= slide.x * unitsPerPixel.x;
        camera.y += slide.y * unitsPerPixel.y;
        depth /= grow;
        camera.z = centre.z - depth;
    }
    return {rotation * camera, rotation};
}

}  // namespace Gameplay::GameCamera
