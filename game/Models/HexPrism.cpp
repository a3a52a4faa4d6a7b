// The hex prism's faces: a fan for the inner face, a ring of quads around it and the side walls.
#include "Models/HexPrism.h"

#include <glm/trigonometric.hpp>

#include <array>

namespace Models {

namespace {

// Corner 0 lies on the +x axis and the rest follow in 60 degree steps towards +z. For radius 8.8,
// corner 1 is at about x = 4.4, z = 7.62.
std::array<glm::vec3, 6> HexCorners(float radius, float y) {
    std::array<glm::vec3, 6> corners;
    for (int i = 0; i < 6; ++i) {
        float angle = glm::radians(60.0f * static_cast<float>(i));
        corners[i] = {radius * glm::cos(angle), y, radius * glm::sin(angle)};
    }
    return corners;
}

}  // namespace

std::shared_ptr<const Engine::Mesh> HexPrism::Build(const HexPrismShape& shape) {
    auto mesh = std::make_shared<Engine::Mesh>("HexPrism");
    auto outerTop = HexCorners(shape.outerRadius, 0.0f);
    auto innerTop = HexCorners(shape.innerRadius, 0.0f);
    auto outerBottom = HexCorners(shape.outerRadius, -shape.height);
    uint32_t centre = mesh->AddVertex(glm::vec3(0.0f));
    std::array<uint32_t, 6> inner;
    for (int i = 0; i < 6; ++i) inner[i] = mesh->AddVertex(innerTop[i]);
    for (int i = 0; i < 6; ++i) {
        // Wraps the last side, joining corner 5 to corner 0.
        int next = (i + 1) % 6;
        // Corners run from +x to +z, so naming next before i makes the right-hand normal point up;
        // swapping them would turn the face over.
        mesh->AddTriangle(centre, inner[next], inner[i], InnerSlot);
        mesh->AddQuad(outerTop[next], outerTop[i], innerTop[i], innerTop[next], OuterSlot);
        // Walls close the sides only; no bottom face is built.
        mesh->AddQuad(outerTop[i], outerTop[next], outerBottom[next], outerBottom[i], OuterSlot);
    }
    return mesh;
}

}  // namespace Models
