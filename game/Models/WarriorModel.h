#pragma once
// Builds the low-poly warrior figure under a root object: one child per part, named so that the
// animator's clips find them ("Body", "Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"), each
// at its joint with its own renderer, and the "Sword" held in the right hand. Every figure built
// from one set of Meshes shares them, so a pool of a thousand warriors holds seven meshes.
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Models {

class WarriorModel {
public:
    static constexpr Engine::WarriorPart Parts[] = {Engine::WarriorPart::Body,    Engine::WarriorPart::Head,
                                                    Engine::WarriorPart::ArmLeft, Engine::WarriorPart::ArmRight,
                                                    Engine::WarriorPart::LegLeft, Engine::WarriorPart::LegRight};
    static constexpr const char* SwordName = "Sword";
    static const char* PartName(Engine::WarriorPart part);

    struct Meshes {
        std::array<std::shared_ptr<const Engine::Mesh>, std::size(Parts)> parts;  // in the order of Parts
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

} // namespace Models
