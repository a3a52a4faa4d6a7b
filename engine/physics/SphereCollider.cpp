// Sphere collider placement in world space and its registration with the World's physics.
#include "engine/physics/SphereCollider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::vec3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(_center); }

float SphereCollider::WorldRadius() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    return _radius * std::max({scale.x, scale.y, scale.z});
}

void SphereCollider::OnEnable() {
    _physics = &GetGameObject().GetWorld().GetPhysics();
    _physics->Add(*this);
}

void SphereCollider::OnDisable() {
    if (_physics) _physics->Remove(*this);
    _physics = nullptr;
}

} // namespace Engine
