#pragma once
// A triangle list in the model's own space. Each triangle names the material slot it is drawn
// with (a hex's outer ring and inner face are two slots of one mesh). Front faces wind
// counter-clockwise seen from outside: cross(b - a, c - a) points out of the surface, which is
// what back-face culling and the flat shading read.
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct MeshTriangle {
    std::array<uint32_t, 3> vertices;
    uint32_t slot = 0;
};

class Mesh {
public:
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<MeshTriangle>& Triangles() const { return _triangles; }
    // One more than the highest slot any triangle uses.
    uint32_t SlotCount() const { return _slotCount; }

    uint32_t AddVertex(const glm::vec3& position);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t slot = 0);
    // Two triangles a-b-c and a-c-d; the corners wind counter-clockwise seen from the front.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, uint32_t slot = 0);
    // An axis-aligned box with outward faces.
    void AddBox(const glm::vec3& min, const glm::vec3& max, uint32_t slot = 0);

    // Centre and radius of a sphere holding every vertex.
    glm::vec3 BoundsCentre() const;
    float BoundsRadius() const;

private:
    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<MeshTriangle> _triangles;
    uint32_t _slotCount = 0;
};

}  // namespace Engine
