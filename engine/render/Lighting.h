#pragma once
// The light of the 2.5D pass: an ambient term plus one directional light, applied per face on the
// albedo; emission is added on top, unlit.
#include "engine/core/Color.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Lighting {
    Color ambient{0.5f, 0.5f, 0.55f, 1.0f};
    Color light{0.6f, 0.6f, 0.55f, 1.0f};
    // The direction the light travels: from above, slightly from the front left.
    glm::vec3 direction = glm::normalize(glm::vec3(0.3f, -1.0f, 0.45f));

    // The lit colour of a face with unit normal `normal`.
    Color Shade(const glm::vec3& normal, Color albedo, Color emission) const {
        float diffuse = glm::max(0.0f, -glm::dot(normal, direction));
        glm::vec3 lit = glm::vec3(albedo) * (glm::vec3(ambient) + glm::vec3(light) * diffuse) + glm::vec3(emission);
        return {glm::clamp(lit, 0.0f, 1.0f), albedo.w};
    }
};

}  // namespace Engine
