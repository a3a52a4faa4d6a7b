// Meshes, materials and renderers: a triangle needs its vertices, a material reads its colours
// by property name, and each renderer recolours only its own copy of a material.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Mesh;

// Two boxes drawn with two material slots.
std::shared_ptr<const Mesh> TwoSlotMesh() {
    auto mesh = std::make_shared<Mesh>("TwoSlots");
    mesh->AddBox({0, 0, 0}, {1, 1, 1}, 0);
    mesh->AddBox({2, 0, 0}, {3, 1, 1}, 1);
    return mesh;
}

// Only index 0 exists, so indices 1 and 2 both point past the single vertex. The refused triangle
// must leave nothing behind, which is why the list is checked after the throw.
TEST(RenderMeshTest, TriangleWithMissingVertexIsRefused) {
    Mesh mesh("broken");
    mesh.AddVertex({0, 0, 0});
    EXPECT_THROW(mesh.AddTriangle(0, 1, 2), std::out_of_range);
    EXPECT_TRUE(mesh.Triangles().empty());
}

TEST(RenderMaterialTest, ColoursByPropertyName) {
    Material material;
    // A default material already holds opaque white and black for these two names. An unset name
    // such as _Rim is no error: it reads as zero in all four components, alpha included.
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
    auto& a = world.CreateObject("A").AddComponent<Engine::MeshRenderer>(TwoSlotMesh(), shared);
    auto& b = world.CreateObject("B").AddComponent<Engine::MeshRenderer>(TwoSlotMesh(), shared);
    ASSERT_EQ(a.MaterialCount(), 2u);
    // Both renderers were built from the same shared material, so this write could leak in three
    // directions. The checks below cover the other slot of the same renderer, the same slot of the
    // other renderer, and the original.
    a.GetMaterial(1).SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(a.GetMaterial(0).Albedo(), shared.Albedo());
    EXPECT_EQ(b.GetMaterial(1).Albedo(), shared.Albedo());
    EXPECT_EQ(shared.Albedo(), Color(0.5f, 0.5f, 0.5f, 1));
    // With two slots the valid indices are 0 and 1.
    EXPECT_THROW(a.GetMaterial(2), std::out_of_range);
}

}  // namespace
