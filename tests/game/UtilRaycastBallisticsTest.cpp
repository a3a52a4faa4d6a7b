// The helpers that read the physics world: the ballistic launch speed under the world's gravity
// and the ray cast that finds a component (or interface) on the object hit or its ancestors.
#include "CaseName.h"
#include "Util/MathUtility.h"
#include "Util/RaycastUtil.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using glm::vec3;

struct BallisticsCase {
    vec3 start, target;
    float angleDegrees, distanceOffset, gravityY;
    float expectedSpeed;
};

class BallisticsTest : public ::testing::TestWithParam<BallisticsCase> {
protected:
    Engine::World _world;
};

TEST_P(BallisticsTest, GivesTheLaunchSpeedThatReachesTheTarget) {
    const BallisticsCase c = GetParam();
    _world.GetPhysics().SetGravity({0, c.gravityY, 0});
    EXPECT_NEAR(Util::MathUtility::GetBallisticsPushForce(c.start, c.target, c.angleDegrees, c.distanceOffset),
                c.expectedSpeed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallisticsTest,
                         ::testing::Values(
                             // Level ground at 45 degrees: v^2 = |g| d.
                             BallisticsCase{{0, 0, 0}, {6, 0, 8}, 45, 0, -9.81f, std::sqrt(98.1f)},
                             // The height of the start is ignored for the horizontal distance.
                             BallisticsCase{{1, 5, 1}, {7, 5, 9}, 45, 0, -9.81f, std::sqrt(98.1f)},
                             // The offset lengthens d before the height term: d = 5 + 5, h = 2.
                             BallisticsCase{{0, 0, 0}, {3, 2, 4}, 45, 5, -9.81f, std::sqrt(981.0f / 8.0f)},
                             // Upward gravity gives the same speed: the absolute value is taken before the root.
                             BallisticsCase{{0, 0, 0}, {6, 0, 8}, 45, 0, 9.81f, std::sqrt(98.1f)},
                             // 30 degrees over level ground: v^2 = |g| d / sin(60).
                             BallisticsCase{{0, 0, 0}, {0, 0, 10}, 30, 0, -20.0f, std::sqrt(200.0f / 0.8660254f)}),
                         [](const auto& info) {
                             return Testing::CaseName("To", info.param.target.x, "_", info.param.target.y, "_",
                                                      info.param.target.z, "Angle", info.param.angleDegrees, "Gravity",
                                                      info.param.gravityY);
                         });

class NodeMarker : public Engine::Component {};
class IPickable {
public:
    virtual ~IPickable() = default;
};
class PickableNode : public Engine::Component, public IPickable {};

class RaycastUtilTest : public ::testing::Test {
protected:
    // A sphere collider of radius 1 at `position`, on a child of `parent` when given.
    Engine::GameObject& AddSphere(const vec3& position, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = _world.CreateObject("sphere", parent);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::SphereCollider>().SetRadius(1.0f);
        return object;
    }

    Engine::World _world;
    const Engine::Ray _forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastUtilTest, HitOnAChildColliderFindsTheComponentOnAnAncestor) {
    Engine::GameObject& node = _world.CreateObject("node");
    auto& marker = node.AddComponent<NodeMarker>();
    Engine::GameObject& model = _world.CreateObject("model", &node);
    AddSphere({0, 0, 10}, &model);

    NodeMarker* found = nullptr;
    EXPECT_TRUE(Util::RaycastUtil::TryGetComponent(_forward, found, 30.0f, false));
    EXPECT_EQ(found, &marker);
}

TEST_F(RaycastUtilTest, FindsAnInterfaceImplementedByAComponent) {
    Engine::GameObject& sphere = AddSphere({0, 0, 10});
    auto& node = sphere.AddComponent<PickableNode>();

    IPickable* found = nullptr;
    EXPECT_TRUE(Util::RaycastUtil::TryGetComponent(_forward, found, 30.0f, false));
    EXPECT_EQ(found, static_cast<IPickable*>(&node));
}

struct MissCase {
    const char* name;
    vec3 spherePosition;
    bool withMarker;
    float distance;
};

class RaycastUtilMissTest : public RaycastUtilTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(RaycastUtilMissTest, YieldsFalseAndNoComponent) {
    const MissCase c = GetParam();
    Engine::GameObject& sphere = AddSphere(c.spherePosition);
    if (c.withMarker) sphere.AddComponent<NodeMarker>();

    Engine::GameObject& elsewhere = _world.CreateObject("elsewhere");
    NodeMarker* found = &elsewhere.AddComponent<NodeMarker>();  // must be reset, not left as it was
    EXPECT_FALSE(Util::RaycastUtil::TryGetComponent(_forward, found, c.distance, true)) << c.name;
    EXPECT_EQ(found, nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastUtilMissTest,
                         ::testing::Values(MissCase{"beside the ray", {5, 0, 10}, true, 30.0f},
                                           MissCase{"beyond the distance", {0, 0, 40}, true, 30.0f},
                                           MissCase{"hit without the component", {0, 0, 10}, false, 30.0f}),
                         [](const auto& info) { return Testing::CaseName(info.param.name); });

}  // namespace
