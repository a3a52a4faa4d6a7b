// The kinds' decorations, box by box.
#include "Models/NodeKindModel.h"

namespace Models {

using Core::NodeType;
using glm::vec3;

namespace {

// Planks across the hex from west to east, and a rail along each side: a bridge the units cross.
void AddBridge(Engine::Mesh& mesh) {
    for (int plank = -3; plank <= 3; ++plank) {
        const float z = 1.7f * static_cast<float>(plank);
        mesh.AddBox(vec3(-6.4f, 0.0f, z - 0.7f), vec3(6.4f, 0.5f, z + 0.7f), NodeKindModel::BodySlot);
    }
    for (const float x : {-5.6f, 5.6f})
        mesh.AddBox(vec3(x - 0.45f, 0.5f, -6.0f), vec3(x + 0.45f, 1.6f, 6.0f), NodeKindModel::AccentSlot);
}

// A square tower at the back of the hex, with four merlons on its top.
void AddTower(Engine::Mesh& mesh) {
    mesh.AddBox(vec3(-2.2f, 0.0f, 3.0f), vec3(2.2f, 9.0f, 6.6f), NodeKindModel::BodySlot);
    for (const float x : {-2.2f, 1.0f})
        for (const float z : {3.0f, 5.4f})
            mesh.AddBox(vec3(x, 9.0f, z), vec3(x + 1.2f, 10.4f, z + 1.2f), NodeKindModel::AccentSlot);
}

// A chimney at the back right with its fire on top, and an anvil at the left.
void AddForge(Engine::Mesh& mesh) {
    mesh.AddBox(vec3(2.4f, 0.0f, 2.6f), vec3(4.8f, 7.0f, 5.0f), NodeKindModel::BodySlot);
    mesh.AddBox(vec3(2.6f, 7.0f, 2.8f), vec3(4.6f, 8.2f, 4.8f), NodeKindModel::AccentSlot);
    mesh.AddBox(vec3(-5.0f, 0.0f, 0.6f), vec3(-3.8f, 1.4f, 2.0f), NodeKindModel::BodySlot);
    mesh.AddBox(vec3(-5.8f, 1.4f, 0.2f), vec3(-3.0f, 2.4f, 2.4f), NodeKindModel::BodySlot);
}

// A tall plate standing behind the warrior, its boss and a rim in the accent.
void AddShield(Engine::Mesh& mesh) {
    mesh.AddBox(vec3(-3.6f, 0.0f, 4.4f), vec3(3.6f, 8.0f, 5.4f), NodeKindModel::BodySlot);
    mesh.AddBox(vec3(-4.0f, 7.6f, 4.2f), vec3(4.0f, 8.6f, 5.6f), NodeKindModel::AccentSlot);
    mesh.AddBox(vec3(-1.2f, 3.0f, 3.8f), vec3(1.2f, 5.4f, 4.4f), NodeKindModel::AccentSlot);
}

}  // namespace

std::shared_ptr<const Engine::Mesh> NodeKindModel::Build(NodeType type) {
    void (*add)(Engine::Mesh&) = nullptr;
    switch (type) {
    case NodeType::TRANSIT: add = AddBridge; break;
    case NodeType::TOWER: add = AddTower; break;
    case NodeType::FORGE: add = AddForge; break;
    case NodeType::SHIELD: add = AddShield; break;
    case NodeType::BUILD: return nullptr;
    }
    if (!add) return nullptr;
    auto mesh = std::make_shared<Engine::Mesh>("NodeKind");
    add(*mesh);
    return mesh;
}

Engine::Color NodeKindModel::BodyColor(NodeType type) {
    switch (type) {
    case NodeType::TRANSIT: return {0.55f, 0.38f, 0.22f, 1.0f};  // wood
    case NodeType::TOWER: return {0.62f, 0.60f, 0.56f, 1.0f};    // stone
    case NodeType::FORGE: return {0.28f, 0.27f, 0.27f, 1.0f};    // soot and iron
    case NodeType::SHIELD: return {0.70f, 0.74f, 0.80f, 1.0f};   // steel
    case NodeType::BUILD: break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

Engine::Color NodeKindModel::AccentColor(NodeType type) {
    switch (type) {
    case NodeType::TRANSIT: return {0.33f, 0.22f, 0.12f, 1.0f};
    case NodeType::TOWER: return {0.46f, 0.44f, 0.41f, 1.0f};
    case NodeType::FORGE: return {1.0f, 0.55f, 0.12f, 1.0f};    // the fire
    case NodeType::SHIELD: return {0.92f, 0.76f, 0.26f, 1.0f};  // brass
    case NodeType::BUILD: break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace Models
