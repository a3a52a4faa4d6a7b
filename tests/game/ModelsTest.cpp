// The game's figures and shapes: the hex and the warrior's parts face outwards (culling and
// shading depend on it), the hex keeps its two material slots apart, the warrior is built with
// named parts its clips move, and every unit plays from one shared set of clips.
#include "Models/HexPrism.h"
#include "Models/WarriorClips.h"
#include "Models/WarriorModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Mesh;
using Models::HexPrism;
using Models::WarriorClips;
using Models::WarriorModel;
using Models::WarriorPart;

struct NamedMesh {
    const char* name;
    std::shared_ptr<const Mesh> mesh;
};

std::vector<NamedMesh> ConvexMeshes() {
    std::vector<NamedMesh> meshes{{"hex", HexPrism::Build()}};
    const auto warrior = WarriorModel::Meshes::Make();
    for (size_t i = 0; i < std::size(WarriorModel::Parts); ++i)
        meshes.push_back({WarriorModel::PartName(WarriorModel::Parts[i]), warrior.parts[i]});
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
TEST(ModelMeshTest, FacesPointOutwards) {
    for (const auto& [name, mesh] : ConvexMeshes()) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(mesh->Triangles().empty());
        glm::vec3 centre = mesh->BoundsCentre();
        for (const auto& triangle : mesh->Triangles()) {
            EXPECT_GT(glm::dot(Normal(*mesh, triangle), Centroid(*mesh, triangle) - centre), 0.0f);
        }
    }
}

TEST(ModelMeshTest, HexInnerFaceIsItsOwnSlotFacingUp) {
    Models::HexPrismShape shape;
    auto hex = HexPrism::Build(shape);
    EXPECT_EQ(hex->SlotCount(), 2u);
    for (const auto& triangle : hex->Triangles()) {
        bool onInnerFace = true;
        for (uint32_t index : triangle.vertices) {
            glm::vec3 v = hex->Vertices()[index];
            onInnerFace &= v.y == 0.0f && glm::length(glm::vec2(v.x, v.z)) < shape.innerRadius + 1e-3f;
        }
        EXPECT_EQ(triangle.slot == HexPrism::InnerSlot, onInnerFace);
        if (onInnerFace) {
            EXPECT_GT(Normal(*hex, triangle).y, 0.0f);
        }
    }
    EXPECT_NEAR(hex->BoundsRadius(), glm::length(glm::vec2(shape.outerRadius, shape.height / 2)), 1e-3f);
}

TEST(WarriorModelTest, WarriorHasNamedPartsAndASwordInTheRightHand) {
    Engine::World world;
    auto& root = world.CreateObject("Unit");
    auto renderers = WarriorModel::Build(root, WarriorModel::Meshes::Make(),
                                                 Material(Color(0, 0, 1, 1)), Material(Color(0.8f, 0.8f, 0.8f, 1)),
                                                 Material(Color(0.4f, 0.2f, 0.1f, 1)));
    EXPECT_EQ(renderers.figure.size(), 6u);
    for (WarriorPart part : WarriorModel::Parts)
        EXPECT_NE(root.FindChild(WarriorModel::PartName(part)), nullptr);
    ASSERT_NE(renderers.sword, nullptr);
    EXPECT_EQ(renderers.sword->GetGameObject().Parent(), root.FindChild("ArmRight"));
    EXPECT_EQ(renderers.sword->GetMaterial(1).Albedo(), Color(0.4f, 0.2f, 0.1f, 1));
}

TEST(WarriorClipsTest, UnitsShareTheClipsAndAnAddedClipStaysWithItsAnimator) {
    Engine::World world;
    auto& first = world.CreateObject("First").AddComponent<Engine::Animator>();
    auto& second = world.CreateObject("Second").AddComponent<Engine::Animator>();
    WarriorClips::Install(first);
    WarriorClips::Install(second);
    EXPECT_EQ(WarriorClips::Library(), WarriorClips::Library());
    first.AddClip({"WAVE", 1.0f, true, "", {}, {}});
    EXPECT_TRUE(first.HasClip("WAVE"));
    EXPECT_TRUE(first.HasClip("IDLE"));
    EXPECT_FALSE(second.HasClip("WAVE"));
    EXPECT_FALSE(WarriorClips::Library()->Find("WAVE"));
}

TEST(WarriorClipsTest, EveryUnitTriggerHasAClipAndOneShotsReturnToIdle) {
    Engine::World world;
    auto& animator = world.CreateObject("Unit").AddComponent<Engine::Animator>();
    WarriorClips::Install(animator);
    for (const char* trigger : {"IDLE", "JUMP", "JUMP_2", "ATTACK", "DEFEND", "DANCE", "INIT_IDLE"}) {
        SCOPED_TRACE(trigger);
        animator.SetTrigger(trigger);
        EXPECT_EQ(animator.CurrentClip(), trigger);
        world.RunFor(3.0f);
        bool loops = std::string(trigger) == "IDLE" || std::string(trigger) == "DANCE";
        EXPECT_EQ(animator.CurrentClip(), loops ? trigger : "IDLE");
    }
}

} // namespace
