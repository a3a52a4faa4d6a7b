// The warrior's object tree.
#include "Models/WarriorModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Models {

using Engine::GameObject;
using Engine::Material;
using Engine::MeshLibrary;
using Engine::MeshRenderer;
using Engine::WarriorPart;

const char* WarriorModel::PartName(WarriorPart part) {
    switch (part) {
    case WarriorPart::Body: return "Body";
    case WarriorPart::Head: return "Head";
    case WarriorPart::ArmLeft: return "ArmLeft";
    case WarriorPart::ArmRight: return "ArmRight";
    case WarriorPart::LegLeft: return "LegLeft";
    case WarriorPart::LegRight: return "LegRight";
    }
    return "";
}

WarriorModel::Meshes WarriorModel::Meshes::Make() {
    Meshes meshes;
    for (size_t i = 0; i < std::size(Parts); ++i) meshes.parts[i] = MeshLibrary::Warrior(Parts[i]);
    meshes.sword = MeshLibrary::Sword();
    return meshes;
}

WarriorModel::Renderers WarriorModel::Build(GameObject& root, const Meshes& meshes, const Material& figure,
                                            const Material& blade, const Material& hilt) {
    Renderers renderers;
    GameObject* rightArm = nullptr;
    for (size_t i = 0; i < std::size(Parts); ++i) {
        const WarriorPart part = Parts[i];
        GameObject& object = GameObject::Create(PartName(part), &root);
        object.GetTransform().SetLocalPosition(MeshLibrary::WarriorPivot(part));
        renderers.figure.push_back(&object.AddComponent<MeshRenderer>(meshes.parts[i], figure));
        if (part == WarriorPart::ArmRight) rightArm = &object;
    }
    GameObject& sword = GameObject::Create(SwordName, rightArm);
    sword.GetTransform().SetLocalPosition(MeshLibrary::SwordGrip());
    renderers.sword = &sword.AddComponent<MeshRenderer>(meshes.sword, blade);
    renderers.sword->SetMaterial(1, hilt);
    return renderers;
}

} // namespace Models
