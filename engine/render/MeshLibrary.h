#pragma once
// The meshes of the game, generated in code (there are no model files): the hex prism of a node,
// the parts of the low-poly warrior, its sword and the particle quad. Each call builds a fresh
// immutable mesh that renderers share by pointer.
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// A flat-top hexagonal prism lying in the x-z plane, its top face at y = 0.
struct HexPrismShape {
    float outerRadius = 8.8f;  // centre to corner; a 16-unit grid leaves a thin gap between hexes
    float innerRadius = 6.6f;  // corner radius of the inner face
    float height = 3.0f;       // the prism reaches down to y = -height
};

enum class WarriorPart { Body, Head, ArmLeft, ArmRight, LegLeft, LegRight };

class MeshLibrary {
public:
    // Slot 0: the outer ring and the side walls; slot 1: the inner face.
    static constexpr uint32_t HexOuterSlot = 0;
    static constexpr uint32_t HexInnerSlot = 1;
    static std::shared_ptr<const Mesh> HexPrism(const HexPrismShape& shape = {});

    // Head to foot height of the warrior model. The game scales a standing unit by 4 to 5 and a
    // travelling one by 2; at this height a standing warrior rises about half a hex across, tall
    // enough to read its race, pose and size from the tilted view.
    static constexpr float WarriorHeight = 2.2f;
    // One part of the warrior, in the part's own space with its joint (hip, shoulder, neck, waist)
    // at the origin; WarriorPivot gives where the joint sits in the model.
    static std::shared_ptr<const Mesh> Warrior(WarriorPart part);
    static glm::vec3 WarriorPivot(WarriorPart part);

    // A sword held at the hilt (origin), blade along +z. Slot 0: blade, slot 1: hilt and guard.
    static std::shared_ptr<const Mesh> Sword();
    // Where the sword's hilt sits in the right arm's space.
    static glm::vec3 SwordGrip();

    // A unit square in the x-y plane facing -z, centred on the origin.
    static std::shared_ptr<const Mesh> ParticleQuad();
};

} // namespace Engine
