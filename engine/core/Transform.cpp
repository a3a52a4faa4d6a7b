// World-space views of a GameObject's pose, computed through its parent chain.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 direction = target - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;  // no direction to face
    direction = glm::normalize(direction);
    glm::vec3 safeUp = up;
    if (glm::length(glm::cross(direction, up)) < 1e-6f)
        safeUp = std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // Left-handed look rotation: forward is +z, as everywhere in this engine.
    SetRotation(glm::quatLookAtLH(direction, safeUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

} // namespace Engine
