// Generated meshes, materials and renderers: faces point outwards (culling and shading depend on
// it), the hex keeps its two material slots apart, and each renderer recolours only itself.
#include "Models/WarriorModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <stdexcept>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Mesh;
using Engine::MeshLibrary;
using Engine::WarriorPart;

struct NamedMesh {
    const char* name;
    std::shared_ptr<const Mesh> mesh;
};

std::vector<NamedMesh> ConvexMeshes() {
    std::vector<NamedMesh> meshes{{"hex", MeshLibrary::HexPrism()}};
    for (WarriorPart part : Models::WarriorModel::Parts)
        meshes.push_back({Models::WarriorModel::PartName(part), MeshLibrary::Warrior(part)});
    return meshes;
}

glm::vec3 Normal(const Mesh& mesh, const Engine::MeshTriangle& t) {
    const auto& v = mesh.Vertices();
    return glm::cross(v[t.vertices[1]] - v[t.vertices[0]], v[t.vertices[2]] - v[t.vertices[0]]);
}

glm::vec3 Centroid(const Mesh& mesh, const Engine::MeshTriangle& t) {
    const auto& v = mesh.Vertices();
    return (v[t.vertices[0]] + v[t.vertices[1]] + v[t.vertices[2]]) / 3.0f;
}

// Every face of a convex mesh points away from the mesh centre.
TEST(RenderMeshTest, FacesPointOutwards) {
    for (const auto& [name, mesh] : ConvexMeshes()) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(mesh->Triangles().empty());
        glm::vec3 centre = mesh->BoundsCentre();
        for (const auto& triangle : mesh->Triangles()) {
            EXPECT_GT(glm::dot(Normal(*mesh, triangle), Centroid(*mesh, triangle) - centre), 0.0f);
        }
    }
}

TEST(RenderMeshTest, ParticleQuadFacesACameraLookingAlongZ) {
    auto quad = MeshLibrary::ParticleQuad();
    ASSERT_EQ(quad->Triangles().size(), 2u);
    for (const auto& triangle : quad->Triangles()) EXPECT_LT(Normal(*quad, triangle).z, 0.0f);
}

TEST(RenderMeshTest, HexInnerFaceIsItsOwnSlotFacingUp) {
    Engine::HexPrismShape shape;
    auto hex = MeshLibrary::HexPrism(shape);
    EXPECT_EQ(hex->SlotCount(), 2u);
    for (const auto& triangle : hex->Triangles()) {
        bool onInnerFace = true;
        for (uint32_t index : triangle.vertices) {
            glm::vec3 v = hex->Vertices()[index];
            onInnerFace &= v.y == 0.0f && glm::length(glm::vec2(v.x, v.z)) < shape.innerRadius + 1e-3f;
        }
        EXPECT_EQ(triangle.slot == MeshLibrary::HexInnerSlot, onInnerFace);
        if (onInnerFace) {
            EXPECT_GT(Normal(*hex, triangle).y, 0.0f);
        }
    }
    EXPECT_NEAR(hex->BoundsRadius(), glm::length(glm::vec2(shape.outerRadius, shape.height / 2)), 1e-3f);
}

TEST(RenderMeshTest, TriangleWithMissingVertexIsRefused) {
    Mesh mesh("broken");
    mesh.AddVertex({0, 0, 0});
    EXPECT_THROW(mesh.AddTriangle(0, 1, 2), std::out_of_range);
    EXPECT_TRUE(mesh.Triangles().empty());
}

TEST(RenderMaterialTest, ColoursByPropertyName) {
    Material material;
    EXPECT_EQ(material.GetColor("_Color"), Color(1, 1, 1, 1));
    EXPECT_EQ(material.GetColor("_Emission"), Color(0, 0, 0, 1));
    EXPECT_FALSE(material.HasProperty("_Rim"));
    EXPECT_EQ(material.GetColor("_Rim"), Color(0.0f));
    material.SetColor("_Color", Color(0.9f, 0.1f, 0.2f, 1));
    material.SetColor("_Rim", Color(0, 1, 0, 1));
    EXPECT_EQ(material.Albedo(), Color(0.9f, 0.1f, 0.2f, 1));
    EXPECT_EQ(material.GetColor("_Rim"), Color(0, 1, 0, 1));
    EXPECT_EQ(material.Emission(), Color(0, 0, 0, 1));
}

TEST(RenderMaterialTest, RenderersOwnTheirMaterialInstances) {
    Engine::World world;
    Material shared(Color(0.5f, 0.5f, 0.5f, 1));
    auto& a = world.CreateObject("A").AddComponent<Engine::MeshRenderer>(MeshLibrary::HexPrism(), shared);
    auto& b = world.CreateObject("B").AddComponent<Engine::MeshRenderer>(MeshLibrary::HexPrism(), shared);
    ASSERT_EQ(a.MaterialCount(), 2u);
    a.GetMaterial(MeshLibrary::HexInnerSlot).SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(a.GetMaterial(MeshLibrary::HexOuterSlot).Albedo(), shared.Albedo());
    EXPECT_EQ(b.GetMaterial(MeshLibrary::HexInnerSlot).Albedo(), shared.Albedo());
    EXPECT_EQ(shared.Albedo(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_THROW(a.GetMaterial(2), std::out_of_range);
}

TEST(RenderMeshTest, WarriorHasNamedPartsAndASwordInTheRightHand) {
    Engine::World world;
    auto& root = world.CreateObject("Unit");
    auto renderers = Models::WarriorModel::Build(root, Models::WarriorModel::Meshes::Make(),
                                                 Material(Color(0, 0, 1, 1)), Material(Color(0.8f, 0.8f, 0.8f, 1)),
                                                 Material(Color(0.4f, 0.2f, 0.1f, 1)));
    EXPECT_EQ(renderers.figure.size(), 6u);
    for (WarriorPart part : Models::WarriorModel::Parts)
        EXPECT_NE(root.FindChild(Models::WarriorModel::PartName(part)), nullptr);
    ASSERT_NE(renderers.sword, nullptr);
    EXPECT_EQ(renderers.sword->GetGameObject().Parent(), root.FindChild("ArmRight"));
    EXPECT_EQ(renderers.sword->GetMaterial(1).Albedo(), Color(0.4f, 0.2f, 0.1f, 1));
}

} // namespace
