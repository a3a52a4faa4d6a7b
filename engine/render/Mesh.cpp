// Building triangle lists in code.
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Builds an indexed triangle list, with quads and boxes reduced to AddVertex and AddTriangle.
// Vertices must be added before the triangles that use them, and the bounds are recomputed from
// the vertices on every call.
uint32_t Mesh::AddVertex(const glm::vec3& position) {
    _vertices.push_back(position);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t slot) {
    // Checked before anything is stored, so a rejected triangle leaves the mesh unchanged.
    if (std::max({a, b, c}) >= _vertices.size())
        throw std::out_of_range("Mesh '" + _name + "': triangle refers to a missing vertex");
    _triangles.push_back({{a, b, c}, slot});
    _slotCount = std::max(_slotCount, slot + 1);
}

void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, uint32_t slot) {
    // Every quad gets four vertices of its own, even where corners coincide, so a box has 24
    // vertices and 12 triangles.
    uint32_t ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c), id = AddVertex(d);
    AddTriangle(ia, ib, ic, slot);
    AddTriangle(ia, ic, id, slot);
}

void Mesh::AddBox(const glm::vec3& min, const glm::vec3& max, uint32_t slot) {
    auto corner = [&](int x, int y, int z) {
        return glm::vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z);
    };
    // Corner order sets the facing: here b - a is along +y and c - a along +y+z, so their cross
    // product points to +x.
    AddQuad(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), slot);  // +x
    AddQuad(corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0), corner(0, 0, 0), slot);  // -x
    AddQuad(corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0), slot);  // +y
    AddQuad(corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), slot);  // -y
    AddQuad(corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), slot);  // +z
    AddQuad(corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0), corner(1, 0, 0), slot);  // -z
}

glm::vec3 Mesh::BoundsCentre() const {
    if (_vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = _vertices.front(), hi = _vertices.front();
    for (const auto& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return (lo + hi) * 0.5f;
}

// Measures from the centre of the bounding box: a box from 0 to 2 on each axis gives about 1.73.
// An empty mesh gives 0.
float Mesh::BoundsRadius() const {
    glm::vec3 centre = BoundsCentre();
    float radius = 0.0f;
    for (const auto& v : _vertices) radius = std::max(radius, glm::distance(v, centre));
    return radius;
}

}  // namespace Engine
