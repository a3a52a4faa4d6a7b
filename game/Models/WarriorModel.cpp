// The warrior's part boxes and object tree. Sizes are in model units: the figure is Height tall
// and is scaled by the game.
#include "Models/WarriorModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Models {

using Engine::GameObject;
using Engine::Material;
using Engine::Mesh;
using Engine::MeshRenderer;

namespace {

// A part's joint is given in figure space; the box is in the part's own space around its joint.
// Head and arms hang on the body, so a body that turns, bends or bobs carries them with it; the
// legs hang on the root, so the feet stay on the ground.
struct PartBox {
    glm::vec3 pivot;
    glm::vec3 min;
    glm::vec3 max;
};

// The part table below is drawn for a figure whose head tops out at 0.96.
constexpr float kTableHeight = 0.96f;
constexpr float kWarriorScale = WarriorModel::Height / kTableHeight;

PartBox Scaled(const PartBox& box) {
    return {box.pivot * kWarriorScale, box.min * kWarriorScale, box.max * kWarriorScale};
}

// The shoulders sit just inside the body's sides and the arm boxes reach a little above them, so
// an arm swung to any angle still covers its shoulder joint and never floats free of the body.
PartBox UnitWarriorBox(WarriorPart part) {
    switch (part) {
    case WarriorPart::Body: return {{0, 0.36f, 0}, {-0.17f, 0, -0.1f}, {0.17f, 0.36f, 0.1f}};
    case WarriorPart::Head: return {{0, 0.72f, 0}, {-0.12f, 0, -0.12f}, {0.12f, 0.24f, 0.12f}};
    case WarriorPart::ArmLeft: return {{-0.21f, 0.66f, 0}, {-0.05f, -0.32f, -0.05f}, {0.05f, 0.06f, 0.05f}};
    case WarriorPart::ArmRight: return {{0.21f, 0.66f, 0}, {-0.05f, -0.32f, -0.05f}, {0.05f, 0.06f, 0.05f}};
    case WarriorPart::LegLeft: return {{-0.09f, 0.36f, 0}, {-0.07f, -0.36f, -0.07f}, {0.07f, 0, 0.07f}};
    case WarriorPart::LegRight: return {{0.09f, 0.36f, 0}, {-0.07f, -0.36f, -0.07f}, {0.07f, 0, 0.07f}};
    }
    return {};
}

bool HangsOnBody(WarriorPart part) {
    return part == WarriorPart::Head || part == WarriorPart::ArmLeft || part == WarriorPart::ArmRight;
}

PartBox WarriorBox(WarriorPart part) { return Scaled(UnitWarriorBox(part)); }

void AddScaledBox(Mesh& mesh, glm::vec3 min, glm::vec3 max, uint32_t slot) {
    mesh.AddBox(min * kWarriorScale, max * kWarriorScale, slot);
}

std::shared_ptr<const Mesh> PartMesh(WarriorPart part) {
    static constexpr const char* names[] = {"WarriorBody",     "WarriorHead",    "WarriorArmLeft",
                                            "WarriorArmRight", "WarriorLegLeft", "WarriorLegRight"};
    auto mesh = std::make_shared<Mesh>(names[static_cast<int>(part)]);
    PartBox box = WarriorBox(part);
    mesh->AddBox(box.min, box.max);
    return mesh;
}

std::shared_ptr<const Mesh> SwordMesh() {
    auto mesh = std::make_shared<Mesh>("Sword");
    AddScaledBox(*mesh, {-0.02f, -0.015f, 0.06f}, {0.02f, 0.015f, 0.5f}, 0);      // blade
    AddScaledBox(*mesh, {-0.08f, -0.02f, 0.04f}, {0.08f, 0.02f, 0.06f}, 1);       // guard
    AddScaledBox(*mesh, {-0.015f, -0.015f, -0.06f}, {0.015f, 0.015f, 0.04f}, 1);  // grip
    return mesh;
}

// Where the sword's hilt sits in the right arm's space.
glm::vec3 SwordGrip() { return glm::vec3(0, -0.3f, 0.02f) * kWarriorScale; }

}  // namespace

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
    for (size_t i = 0; i < std::size(Parts); ++i) meshes.parts[i] = PartMesh(Parts[i]);
    meshes.sword = SwordMesh();
    return meshes;
}

WarriorModel::Renderers WarriorModel::Build(GameObject& root, const Meshes& meshes, const Material& figure,
                                            const Material& blade, const Material& hilt) {
    Renderers renderers;
    GameObject* body = nullptr;
    GameObject* rightArm = nullptr;
    const glm::vec3 bodyJoint = WarriorBox(WarriorPart::Body).pivot;
    for (size_t i = 0; i < std::size(Parts); ++i) {
        const WarriorPart part = Parts[i];
        const bool onBody = HangsOnBody(part);
        GameObject& object = GameObject::Create(PartName(part), onBody ? body : &root);
        object.GetTransform().SetLocalPosition(WarriorBox(part).pivot - (onBody ? bodyJoint : glm::vec3(0.0f)));
        renderers.figure.push_back(&object.AddComponent<MeshRenderer>(meshes.parts[i], figure));
        if (part == WarriorPart::Body) body = &object;
        if (part == WarriorPart::ArmRight) rightArm = &object;
    }
    GameObject& sword = GameObject::Create(SwordName, rightArm);
    sword.GetTransform().SetLocalPosition(SwordGrip());
    renderers.sword = &sword.AddComponent<MeshRenderer>(meshes.sword, blade);
    renderers.sword->SetMaterial(1, hilt);
    return renderers;
}

}  // namespace Models
