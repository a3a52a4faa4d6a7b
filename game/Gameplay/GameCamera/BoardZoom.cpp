// The zoom about a point, the pan under the fingers and the bounds that keep the board in view.
#include "Gameplay/GameCamera/BoardZoom.h"

#include "Gameplay/GameCamera/CameraMotion.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gameplay::GameCamera {

namespace {
constexpr float LEVEL_GROUND = 0.0f;  // the height the nodes stand at
}  // namespace

void BoardZoom::OnCreate() {
    _framing = {GetTransform().Position(), GetTransform().Rotation()};
    _position = _framing.Position;
}

// The camera only ever moves, never turns, so the main camera's rays keep their directions
// wherever this camera stands; only their origin is this camera's position.
std::optional<glm::vec3> BoardZoom::GroundUnder(glm::vec2 screenPoint, const glm::vec3& position) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 direction = camera->ScreenPointToRay(screenPoint).direction;
    if (direction.y > -1e-4f) return std::nullopt;
    return position + direction * ((LEVEL_GROUND - position.y) / direction.y);
}

void BoardZoom::ZoomAbout(glm::vec2 screenPoint, float ratio) {
    const float zoom = std::clamp(_zoom * ratio, 1.0f, MAX_ZOOM);
    const std::optional<glm::vec3> anchor = GroundUnder(screenPoint, _position);
    if (zoom == _zoom || !anchor) return;
    const glm::vec3 position = *anchor + (_position - *anchor) * (_zoom / zoom);
    _zoom = zoom;
    MoveTo(KeptOverTheBoard(position));
}

void BoardZoom::Pan(glm::vec2 from, glm::vec2 to) {
    const std::optional<glm::vec3> grabbed = GroundUnder(from, _position);
    const std::optional<glm::vec3> under = GroundUnder(to, _position);
    if (!grabbed || !under) return;
    MoveTo(KeptOverTheBoard(_position + (*grabbed - *under)));
}

// At zoom z the framing scaled about the board's centre shows a z-th of the ground around it;
// sliding that view by up to (1 - 1/z) of the board's half extent each way reaches every edge, and
// at zoom 1 leaves the framing exactly as it was.
glm::vec3 BoardZoom::KeptOverTheBoard(const glm::vec3& position) const {
    const glm::vec2 centre = (_board.Low + _board.High) * 0.5f;
    const glm::vec3 ground{centre.x, LEVEL_GROUND, centre.y};
    const glm::vec3 scaled = ground + (_framing.Position - ground) / _zoom;
    const glm::vec2 reach = (_board.High - _board.Low) * 0.5f * (1.0f - 1.0f / _zoom);
    const glm::vec2 slide = glm::clamp(glm::vec2(position.x - scaled.x, position.z - scaled.z), -reach, reach);
    return {scaled.x + slide.x, scaled.y, scaled.z + slide.y};
}

void BoardZoom::MoveTo(const glm::vec3& position) {
    _position = position;
    const CameraPose pose{position, _framing.Rotation};
    if (auto* motion = GetGameObject().GetComponent<CameraMotion>()) {
        motion->Rest(pose);
        return;
    }
    GetTransform().SetPosition(pose.Position);
}

bool BoardZoom::IsDecided() const {
    const auto* motion = GetGameObject().GetComponent<CameraMotion>();
    return motion && motion->HasGlided();
}

void BoardZoom::OnFrame() {
    if (IsDecided()) {
        _pinch.reset();
        return;
    }
    if (const float steps = Engine::Input::WheelSteps(); steps != 0.0f)
        ZoomAbout(Engine::Input::WheelPosition(), std::pow(WHEEL_STEP, steps));
    FollowFingers();
}

// Two fingers on the board: the ground under the point between them follows that point, and the
// view zooms by how much further apart (or closer) they are than a frame ago.
void BoardZoom::FollowFingers() {
    if (Engine::Input::TouchCount() < 2) {
        _pinch.reset();
        return;
    }
    const Engine::Touch& first = Engine::Input::GetTouch(0);
    const Engine::Touch& second = Engine::Input::GetTouch(1);
    if (first.overUi || second.overUi) {
        _pinch.reset();
        return;
    }
    const Pinch now{{first.fingerId, second.fingerId}, {first.position, second.position}};
    if (_pinch && _pinch->fingers[0] == now.fingers[0] && _pinch->fingers[1] == now.fingers[1]) {
        const glm::vec2 middle = (now.points[0] + now.points[1]) * 0.5f;
        const float before = glm::length(_pinch->points[1] - _pinch->points[0]);
        const float after = glm::length(now.points[1] - now.points[0]);
        Pan((_pinch->points[0] + _pinch->points[1]) * 0.5f, middle);
        if (before > 1.0f && after > 1.0f) ZoomAbout(middle, after / before);
    }
    _pinch = now;
}

}  // namespace Gameplay::GameCamera
