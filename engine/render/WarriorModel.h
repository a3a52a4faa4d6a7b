#pragma once
// Builds the low-poly warrior figure under a root object: one child per part, named so that the
// animator's clips find them ("Body", "Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"), each
// at its joint with its own renderer, and the "Sword" held in the right hand.
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"

#include <vector>

namespace Engine {

class GameObject;
class MeshRenderer;

class WarriorModel {
public:
    static constexpr WarriorPart Parts[] = {WarriorPart::Body,    WarriorPart::Head,
                                            WarriorPart::ArmLeft, WarriorPart::ArmRight,
                                            WarriorPart::LegLeft, WarriorPart::LegRight};
    static constexpr const char* SwordName = "Sword";
    static const char* PartName(WarriorPart part);

    struct Renderers {
        std::vector<MeshRenderer*> figure;  // the body parts, the ones the race colour goes on
        MeshRenderer* sword = nullptr;
    };
    // Adds the parts under `root`; the figure parts get copies of `figure`, the sword `blade` and
    // `hilt`.
    static Renderers Build(GameObject& root, const Material& figure, const Material& blade,
                           const Material& hilt);
};

} // namespace Engine
