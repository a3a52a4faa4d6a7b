#pragma once
// What a ray cast found: the collider, where the ray entered its surface and how far along.
#include <glm/vec3.hpp>

namespace Engine {

class SphereCollider;

struct RaycastHit {
    SphereCollider* collider = nullptr;  // valid for the frame of the cast
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine
