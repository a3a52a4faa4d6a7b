// Camera projection both ways between world space and the logical screen.
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/CameraSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

// Maps points between world space, the camera's own frame and the logical screen. World points
// have the camera's position and rotation undone, then go through the header's ScreenProjection,
// and ScreenPointToRay runs the same mapping backwards. Both directions take their scale from
// HalfExtent, so touches and overlays agree.
Camera* Camera::Main() { return World::Current().GetCameras().Main(); }

void Camera::OnCreate() { World::Current().GetCameras().Register(*this); }

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = nearClip;
    _far = farClip;
}

glm::vec2 Camera::HalfExtent() const {
    // In perspective this is the half height seen at depth 1: 60 degrees gives tan(30°), about
    // 0.577.
    float halfHeight = IsOrthographic() ? _orthographicSize : std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {halfHeight * _aspect, halfHeight};
}

glm::vec3 Camera::WorldToViewPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

glm::mat4 Camera::WorldToViewMatrix() const {
    const Transform& t = GetTransform();
    glm::mat4 inverseRotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    // translate multiplies on the right, so a point is shifted first and rotated second, as in
    // WorldToViewPoint.
    return glm::translate(inverseRotation, -t.Position());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 view = WorldToViewPoint(world);
    return {ViewToScreenPoint(view), view.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // Undoes ToScreen, including the y flip: (540, 480) becomes (0, 0.5).
    glm::vec2 ndc{screenPoint.x / LogicalScreen::Width * 2.0f - 1.0f,
                  1.0f - screenPoint.y / LogicalScreen::Height * 2.0f};
    glm::vec2 onPlane = ndc * HalfExtent();
    const Transform& t = GetTransform();
    glm::quat rotation = t.Rotation();
    if (IsOrthographic()) {
        return {t.Position() + rotation * glm::vec3(onPlane, _near), rotation * glm::vec3(0, 0, 1)};
    }
    glm::vec3 throughDepthOne{onPlane, 1.0f};
    return {t.Position() + rotation * (throughDepthOne * _near), glm::normalize(rotation * throughDepthOne)};
}

}  // namespace Engine
