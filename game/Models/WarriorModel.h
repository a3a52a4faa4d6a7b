#pragma once
// Builds the low-poly warrior figure under a root object: one object per part, named so that the
// animator's clips find them ("Body", "Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"), each
// at its joint with its own renderer, and the "Sword" held in the right hand. Legs and body hang
// on the root; head and arms hang on the body, so they stay attached in every pose. The part meshes are
// boxes generated here (there are no model files); every figure built from one set of Meshes
// shares them, so a pool of a thousand warriors holds seven meshes.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Models {

enum class WarriorPart { Body, Head, ArmLeft, ArmRight, LegLeft, LegRight };

class WarriorModel {
public:
    static constexpr WarriorPart Parts[] = {WarriorPart::Body,     WarriorPart::Head,    WarriorPart::ArmLeft,
                                            WarriorPart::ArmRight, WarriorPart::LegLeft, WarriorPart::LegRight};
    static constexpr const char* SwordName = "Sword";
    static const char* PartName(WarriorPart part);

    // Head to foot height of the figure. The game scales a standing unit by 4 to 5 and a
    // travelling one by 2; at this height a standing warrior rises about half a hex across, tall
    // enough to read its race, pose and size from the tilted view.
    static constexpr float Height = 2.2f;

    struct Meshes {
        // Each part in its own space with its joint (hip, shoulder, neck, waist) at the origin.
        std::array<std::shared_ptr<const Engine::Mesh>, std::size(Parts)> parts;  // in the order of Parts
        // Held at the hilt (origin), blade along +z. Slot 0: blade, slot 1: hilt and guard.
        std::shared_ptr<const Engine::Mesh> sword;
        static Meshes Make();
    };

    struct Renderers {
        std::vector<Engine::MeshRenderer*> figure;  // the body parts, the ones the race colour goes on
        Engine::MeshRenderer* sword = nullptr;
    };
    // Adds the parts under `root`, drawn with `meshes`; the figure parts get copies of `figure`,
    // the sword `blade` and `hilt`.
    static Renderers Build(Engine::GameObject& root, const Meshes& meshes, const Engine::Material& figure,
                           const Engine::Material& blade, const Engine::Material& hilt);
};

}  // namespace Models
