#pragma once
// The physics facade the game uses, forwarding to the current World's PhysicsWorld.
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

#include <glm/vec3.hpp>

namespace Engine {

class Physics {
public:
    // The nearest solid sphere collider whose surface the ray enters within `maxDistance`; a
    // collider that contains the origin is not hit, triggers are passed through.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit);
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    static glm::vec3 Gravity();
};

}  // namespace Engine
