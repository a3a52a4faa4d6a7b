// World-space views of a GameObject's pose, computed through its parent chain.
//
// Most objects hang under plain containers that sit at the origin unturned and unscaled (the
// unit pools, the map, canvases), and the moving ones (every travelling unit) are read and
// written every frame. The parent chain therefore skips such identity links: their matrix is
// exactly the identity, so multiplying by it gives back the very same floats, and skipping it
// changes no result, only the cost.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

const Transform* Transform::PosedParent() const {
    for (const Transform* parent = _parent; parent; parent = parent->_parent)
        if (!parent->_identity) return parent;
    return nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = PosedParent();
    return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = PosedParent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = PosedParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = PosedParent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

// Under any parent the local rotation is normalised, even when every parent is an identity link.
void Transform::SetRotation(const glm::quat& world) {
    if (!Parent()) {
        SetLocalRotation(world);
        return;
    }
    const Transform* parent = PosedParent();
    SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world));
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = PosedParent();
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

}  // namespace Engine
