// The physics facade.
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// `direction` may have any length: PhysicsWorld normalizes it, so `maxDistance` stays in world
// units. `hit` is written only when the result is true.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) {
    return World::Current().GetPhysics().Raycast(origin, direction, maxDistance, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    return Raycast(ray.origin, ray.direction, maxDistance, hit);
}

glm::vec3 Physics::Gravity() { return World::Current().GetPhysics().Gravity(); }

}  // namespace Engine
