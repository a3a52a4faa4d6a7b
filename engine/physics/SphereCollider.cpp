// Sphere collider placement in world space and its registration with the World's physics.
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::Place() const {
    const Transform& transform = GetTransform();
    // Setting the centre or radius calls Forget on this stamp, so a change to either gets past
    // this return just as a moved transform does.
    if (_placed.Holds(transform)) return;
    _worldCenter = transform.TransformPoint(_center);
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    // The largest axis by size, since the result must stay a sphere: radius 0.5 under scale (1,
    // -3, 2) becomes 1.5.
    _worldRadius = _radius * std::max({scale.x, scale.y, scale.z});
    _placed.Take(transform);
}

glm::vec3 SphereCollider::WorldCenter() const {
    Place();
    return _worldCenter;
}

float SphereCollider::WorldRadius() const {
    Place();
    return _worldRadius;
}

void SphereCollider::OnEnable() {
    _physics = &GetGameObject().GetWorld().GetPhysics();
    _physics->Add(*this);
}

void SphereCollider::OnDisable() {
    if (_physics) _physics->Remove(*this);
    _physics = nullptr;
}

}  // namespace Engine
