// Box placement in the 2D plane, the overlap test and registration with the World's physics.
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace Engine {
namespace {

// Absolute values keep the extents positive when an object is mirrored: a scale x of -2 counts as
// 2, and the offset is not flipped either.
glm::vec2 Scale2D(const Transform& transform) {
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    return {scale.x, scale.y};
}

}  // namespace

glm::vec2 BoxCollider2D::WorldCenter() const {
    const glm::vec3 position = GetTransform().Position();
    return glm::vec2(position.x, position.y) + _offset * Scale2D(GetTransform());
}

glm::vec2 BoxCollider2D::WorldHalfExtents() const { return glm::abs(_size) * Scale2D(GetTransform()) * 0.5f; }

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    const glm::vec2 gap = glm::abs(WorldCenter() - other.WorldCenter());
    const glm::vec2 reach = WorldHalfExtents() + other.WorldHalfExtents();
    // Strict comparison, so boxes that only share an edge do not overlap: two boxes of width 1
    // with centres 1 apart have gap 1 and reach 1.
    return gap.x < reach.x && gap.y < reach.y;
}

void BoxCollider2D::OnEnable() {
    _physics = &GetGameObject().GetWorld().GetPhysics();
    _physics->Add(*this);
}

void BoxCollider2D::OnDisable() {
    // Null when OnEnable has not run since the last disable.
    if (_physics) _physics->Remove(*this);
    _physics = nullptr;
}

}  // namespace Engine
