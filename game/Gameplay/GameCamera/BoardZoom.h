#pragma once
// The player's own view of a big board. A pinch or the mouse wheel zooms in, up to MAX_ZOOM,
// about the point between the fingers or under the pointer, and two fingers moved together pan:
// the ground under the fingers stays under them, so a touch after a zoom lands on the node under
// the finger. The view never leaves the board: at zoom 1 it is exactly the level's framing, and
// the further in, the further its centre may move towards the board's edges, just far enough
// that every node can be brought into view. A single finger never moves the view (it is the
// player's drag), and a touch that began on the user interface never zooms.
//
// It sits on the gameplay virtual camera beside CameraMotion and sets the pose that camera rests
// in, so a shake plays around the zoomed view; once the level is decided the end glide takes the
// camera from wherever the player left it, and the view no longer moves. The camera's tilt and
// lens never change, only where it stands: zooming in brings it closer to the ground, so the
// board's look (the warriors standing, the far rows shrinking) stays the same.
#include "Gameplay/GameCamera/BoardFraming.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace Gameplay::GameCamera {

// The ground the board covers: the least and the most x and z of its node centres.
struct GroundBounds {
    glm::vec2 Low{0.0f};
    glm::vec2 High{0.0f};
};

class BoardZoom final : public Engine::Component {
public:
    static constexpr float MAX_ZOOM = 3.0f;
    static constexpr float WHEEL_STEP = 1.25f;  // the zoom of one notch of the wheel

    explicit BoardZoom(GroundBounds board) : _board(board) {}

    // 1 at the level's framing, up to MAX_ZOOM.
    float Zoom() const { return _zoom; }
    // Zooms by `ratio` (within 1..MAX_ZOOM in all) about a screen point: the ground under it stays.
    void ZoomAbout(glm::vec2 screenPoint, float ratio);
    // Moves the view so that the ground under `from` comes under `to` (logical pixels), as far as
    // the board allows.
    void Pan(glm::vec2 from, glm::vec2 to);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Pinch {
        int fingers[2];
        glm::vec2 points[2];
    };

    // Where a ray through the screen point from `position` meets the ground, if it does.
    static std::optional<glm::vec3> GroundUnder(glm::vec2 screenPoint, const glm::vec3& position);
    // `position` moved as little as needed to keep the view over the board at the current zoom.
    glm::vec3 KeptOverTheBoard(const glm::vec3& position) const;
    void MoveTo(const glm::vec3& position);
    void FollowFingers();
    bool IsDecided() const;

    GroundBounds _board;
    CameraPose _framing;  // the level's own framing, at zoom 1
    glm::vec3 _position{0.0f};
    float _zoom = 1.0f;
    std::optional<Pinch> _pinch;
};

}  // namespace Gameplay::GameCamera
