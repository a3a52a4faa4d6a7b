// The game's figures and shapes: the hex and the warrior's parts face outwards (culling and
// shading depend on it), the hex keeps its two material slots apart, the warrior is built with
// named parts its clips move, its head and arms stay on its body in every clip, and every unit
// plays from one shared set of clips.
#include "Models/HexPrism.h"
#include "Models/WarriorClips.h"
#include "Models/WarriorModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>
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

// Head and arms hang on the body; legs and body on the root.
Engine::GameObject* FindPart(const Engine::GameObject& root, const char* name) {
    if (Engine::GameObject* child = root.FindChild(name)) return child;
    Engine::GameObject* body = root.FindChild("Body");
    return body ? body->FindChild(name) : nullptr;
}

struct Box {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    float Distance(glm::vec3 p) const { return glm::length(p - glm::clamp(p, min, max)); }
};

Box Bounds(const Mesh& mesh) {
    Box box;
    for (glm::vec3 v : mesh.Vertices()) {
        box.min = glm::min(box.min, v);
        box.max = glm::max(box.max, v);
    }
    return box;
}

TEST(WarriorModelTest, WarriorHasNamedPartsAndASwordInTheRightHand) {
    Engine::World world;
    auto& root = world.CreateObject("Unit");
    auto renderers = WarriorModel::Build(root, WarriorModel::Meshes::Make(), Material(Color(0, 0, 1, 1)),
                                         Material(Color(0.8f, 0.8f, 0.8f, 1)), Material(Color(0.4f, 0.2f, 0.1f, 1)));
    EXPECT_EQ(renderers.figure.size(), 6u);
    for (WarriorPart part : WarriorModel::Parts) EXPECT_NE(FindPart(root, WarriorModel::PartName(part)), nullptr);
    ASSERT_NE(renderers.sword, nullptr);
    EXPECT_EQ(renderers.sword->GetGameObject().Parent(), FindPart(root, "ArmRight"));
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

// Through every clip, each joint of a part hung on the body (neck, shoulders) stays on the
// body's box, within the part's own half-thickness: a turning, bending or bobbing body keeps its
// head and arms, and no arm swings out of its shoulder in the dance or the strike.
TEST(WarriorClipsTest, HeadAndArmsStayOnTheBodyInEveryClip) {
    Engine::World world;
    auto& root = world.CreateObject("Unit");
    const auto meshes = WarriorModel::Meshes::Make();
    WarriorModel::Build(root, meshes, Material(Color(0, 0, 1, 1)), Material(Color(1, 1, 1, 1)),
                        Material(Color(0.4f, 0.2f, 0.1f, 1)));
    auto& animator = root.AddComponent<Engine::Animator>();
    WarriorClips::Install(animator);
    const Engine::GameObject& body = *FindPart(root, "Body");
    const Box bodyBox = Bounds(*meshes.parts[0]);
    const Box armBox = Bounds(*meshes.parts[2]);
    const float armHalfThickness = (armBox.max.x - armBox.min.x) / 2;
    const struct {
        const char* part;
        float reach;
    } joints[] = {{"Head", 1e-4f}, {"ArmLeft", armHalfThickness}, {"ArmRight", armHalfThickness}};
    for (const char* clip : {"IDLE", "JUMP", "JUMP_2", "ATTACK", "DEFEND", "DANCE", "INIT_IDLE"}) {
        animator.SetTrigger(clip);
        for (int frame = 0; frame < 48; ++frame) {
            world.Step(1.0f / 60.0f);
            animator.SamplePose();
            for (const auto& [part, reach] : joints) {
                SCOPED_TRACE(std::string(clip) + " " + part + " frame " + std::to_string(frame));
                glm::vec3 joint = FindPart(root, part)->GetTransform().Position();
                EXPECT_LE(bodyBox.Distance(body.GetTransform().InverseTransformPoint(joint)), reach);
            }
        }
    }
}

}  // namespace
