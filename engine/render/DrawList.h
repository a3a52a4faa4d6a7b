#pragma once
// What one frame's 3D pass hands to the drawing backend: flat-coloured triangles in logical
// screen coordinates, in the order to paint them (far to near). Three vertices per triangle.
#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

struct DrawVertex {
    glm::vec2 position;
    Color color;
};

struct DrawList {
    std::vector<DrawVertex> vertices;

    size_t TriangleCount() const { return vertices.size() / 3; }
    void Clear() { vertices.clear(); }
};

}  // namespace Engine
