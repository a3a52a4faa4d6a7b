// Generation of the game's meshes. Sizes are in model units: a warrior is WarriorHeight tall and
// is scaled by the game; a hex prism is in world units of the 16-unit node grid.
#include "engine/render/MeshLibrary.h"

#include <glm/trigonometric.hpp>

#include <array>

namespace Engine {

namespace {

// Generates the hex tile, the warrior's parts, the sword and the particle quad from code. Warrior
// and sword measurements are written in table units and multiplied by kWarriorScale on the way
// out, so they keep their proportions when WarriorHeight changes. Hex sizes come straight from the
// caller's shape.
std::array<glm::vec3, 6> HexCorners(float radius, float y) {
    std::array<glm::vec3, 6> corners;
    for (int i = 0; i < 6; ++i) {
        float angle = glm::radians(60.0f * static_cast<float>(i));
        corners[i] = {radius * glm::cos(angle), y, radius * glm::sin(angle)};
    }
    return corners;
}

// The min and max corners are relative to the pivot, not to the figure's origin.
struct PartBox {
    glm::vec3 pivot;
    glm::vec3 min;
    glm::vec3 max;
};

// The part table below is drawn for a figure whose head tops out at 0.96.
constexpr float kTableHeight = 0.96f;
constexpr float kWarriorScale = MeshLibrary::WarriorHeight / kTableHeight;

PartBox Scaled(const PartBox& box) {
    return {box.pivot * kWarriorScale, box.min * kWarriorScale, box.max * kWarriorScale};
}

// Parts meet at their pivots: legs hang from 0.36 down to 0, the body rises from 0.36 to 0.72, and
// the head from there to 0.96, which is kTableHeight.
PartBox UnitWarriorBox(WarriorPart part) {
    switch (part) {
    case WarriorPart::Body: return {{0, 0.36f, 0}, {-0.17f, 0, -0.1f}, {0.17f, 0.36f, 0.1f}};
    case WarriorPart::Head: return {{0, 0.72f, 0}, {-0.12f, 0, -0.12f}, {0.12f, 0.24f, 0.12f}};
    case WarriorPart::ArmLeft: return {{-0.23f, 0.68f, 0}, {-0.05f, -0.32f, -0.05f}, {0.05f, 0, 0.05f}};
    case WarriorPart::ArmRight: return {{0.23f, 0.68f, 0}, {-0.05f, -0.32f, -0.05f}, {0.05f, 0, 0.05f}};
    case WarriorPart::LegLeft: return {{-0.09f, 0.36f, 0}, {-0.07f, -0.36f, -0.07f}, {0.07f, 0, 0.07f}};
    case WarriorPart::LegRight: return {{0.09f, 0.36f, 0}, {-0.07f, -0.36f, -0.07f}, {0.07f, 0, 0.07f}};
    }
    // Reached only for a value outside the enum; gives a box of no size.
    return {};
}

PartBox WarriorBox(WarriorPart part) { return Scaled(UnitWarriorBox(part)); }

void AddScaledBox(Mesh& mesh, glm::vec3 min, glm::vec3 max, uint32_t slot) {
    mesh.AddBox(min * kWarriorScale, max * kWarriorScale, slot);
}

} // namespace

// The top lies at y = 0 and the sides reach down to -height. No bottom face is made, so the prism
// is open from below.
std::shared_ptr<const Mesh> MeshLibrary::HexPrism(const HexPrismShape& shape) {
    auto mesh = std::make_shared<Mesh>("HexPrism");
    auto outerTop = HexCorners(shape.outerRadius, 0.0f);
    auto innerTop = HexCorners(shape.innerRadius, 0.0f);
    auto outerBottom = HexCorners(shape.outerRadius, -shape.height);
    uint32_t centre = mesh->AddVertex(glm::vec3(0.0f));
    std::array<uint32_t, 6> inner;
    for (int i = 0; i < 6; ++i) inner[i] = mesh->AddVertex(innerTop[i]);
    for (int i = 0; i < 6; ++i) {
        // Wraps round to close the ring: after corner 5 comes corner 0.
        int next = (i + 1) % 6;
        // Corners run from +x towards +z, so the next corner must come before the current one for
        // the face to point up.
        mesh->AddTriangle(centre, inner[next], inner[i], HexInnerSlot);
        mesh->AddQuad(outerTop[next], outerTop[i], innerTop[i], innerTop[next], HexOuterSlot);
        mesh->AddQuad(outerTop[i], outerTop[next], outerBottom[next], outerBottom[i], HexOuterSlot);
    }
    return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::Warrior(WarriorPart part) {
    static constexpr const char* names[] = {"WarriorBody", "WarriorHead", "WarriorArmLeft",
                                            "WarriorArmRight", "WarriorLegLeft", "WarriorLegRight"};
    // The names are picked by the enum's numeric value, so their order must follow the enum's.
    auto mesh = std::make_shared<Mesh>(names[static_cast<int>(part)]);
    PartBox box = WarriorBox(part);
    // The mesh origin is the part's pivot, so rotating the part swings it about its joint;
    // WarriorPivot tells where to place it.
    mesh->AddBox(box.min, box.max);
    return mesh;
}

glm::vec3 MeshLibrary::WarriorPivot(WarriorPart part) { return WarriorBox(part).pivot; }

std::shared_ptr<const Mesh> MeshLibrary::Sword() {
    auto mesh = std::make_shared<Mesh>("Sword");
    // The pieces join end to end along z: grip to 0.04, guard to 0.06, blade to 0.5. The blade has
    // slot 0, the other two share slot 1.
    AddScaledBox(*mesh, {-0.02f, -0.015f, 0.06f}, {0.02f, 0.015f, 0.5f}, 0);    // blade
    AddScaledBox(*mesh, {-0.08f, -0.02f, 0.04f}, {0.08f, 0.02f, 0.06f}, 1);     // guard
    AddScaledBox(*mesh, {-0.015f, -0.015f, -0.06f}, {0.015f, 0.015f, 0.04f}, 1);  // grip
    return mesh;
}

glm::vec3 MeshLibrary::SwordGrip() { return glm::vec3(0, -0.3f, 0.02f) * kWarriorScale; }

std::shared_ptr<const Mesh> MeshLibrary::ParticleQuad() {
    auto mesh = std::make_shared<Mesh>("ParticleQuad");
    // This winding faces -z, towards a viewer looking along +z.
    mesh->AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return mesh;
}

} // namespace Engine
