// Ray casts against sphere colliders: the nearest solid sphere the ray enters within reach, with
// spheres around the origin, triggers and inactive colliders passed through.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Casts rays through the static Physics call at sphere colliders placed in the current World.
// Sphere builds an object with a collider, and HitAlongX turns a cast along +x into the name of
// the object hit, so most checks compare strings. A hit counts where the ray enters a sphere from
// outside, at the distance from the origin to that surface. Tests that change a collider cast
// again afterwards, to show that the result follows the scene as it is now.
class PhysicsRaycast : public ::testing::Test {
protected:
    World world;

    SphereCollider& Sphere(const std::string& name, glm::vec3 position, float radius) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        return collider;
    }
    // Name of what a ray along +x from `origin` hits within `reach`, or "" for nothing.
    std::string HitAlongX(glm::vec3 origin, float reach, RaycastHit* out = nullptr) {
        RaycastHit hit;
        // On a miss the function returns before it touches out, so the caller's hit keeps its old
        // contents.
        if (!Physics::Raycast(origin, {1, 0, 0}, reach, hit)) return "";
        if (out) *out = hit;
        return hit.collider->GetGameObject().Name();
    }
};

TEST_F(PhysicsRaycast, HitsTheNearestSphereWhereTheRayEntersIt) {
    Sphere("far", {20, 0, 0}, 1);
    // Added after the farther sphere, so the order of creation cannot produce the right answer.
    // Its surface starts at 10 - 2 = 8, and the normal there points back towards the origin.
    Sphere("near", {10, 0, 0}, 2);
    RaycastHit hit;
    EXPECT_EQ(HitAlongX({0, 0, 0}, 100, &hit), "near");
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
    EXPECT_FLOAT_EQ(hit.point.x, 8.0f);
    EXPECT_FLOAT_EQ(hit.normal.x, -1.0f);
}

TEST_F(PhysicsRaycast, ReachAndDirectionDecide) {
    Sphere("target", {10, 0, 0}, 2);
    struct Case {
        const char* what;
        glm::vec3 origin;
        float reach;
        const char* expected;
    };
    // The target covers x from 8 to 12. A reach of exactly 8 still counts, while 7.9 ends just
    // before it. The ray at y 2.5 clears the radius of 2, and x 9 lies inside, where there is no
    // surface left to enter.
    const Case cases[] = {
        {"surface just within reach", {0, 0, 0}, 8.0f, "target"}, {"surface beyond reach", {0, 0, 0}, 7.9f, ""},
        {"sphere behind the origin", {20, 0, 0}, 100.0f, ""},     {"ray passes beside", {0, 2.5f, 0}, 100.0f, ""},
        {"origin inside the sphere", {9, 0, 0}, 100.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitAlongX(c.origin, c.reach), c.expected);
    }
}

TEST_F(PhysicsRaycast, ASphereAroundTheOriginDoesNotHideTheNextOne) {
    Sphere("around", {0, 0, 0}, 5);
    Sphere("next", {10, 0, 0}, 1);
    // The ray only leaves the sphere around it, at x 5, so its first entry is at x 9 on the next
    // one.
    EXPECT_EQ(HitAlongX({0, 0, 0}, 100), "next");
}

TEST_F(PhysicsRaycast, TriggersAndInactiveCollidersArePassedThrough) {
    // Three different switches are covered, the trigger flag, the object's active state and the
    // component's enabled state, each on a sphere nearer than the solid one.
    Sphere("trigger", {4, 0, 0}, 1).SetTrigger(true);
    Sphere("inactive", {6, 0, 0}, 1).GetGameObject().SetActive(false);
    Sphere("disabled", {8, 0, 0}, 1).SetEnabled(false);
    Sphere("solid", {10, 0, 0}, 1);
    EXPECT_EQ(HitAlongX({0, 0, 0}, 100), "solid");
}

TEST_F(PhysicsRaycast, ReactivatedAndDestroyedCollidersAreTrackedBySceneState) {
    SphereCollider& sphere = Sphere("toggled", {10, 0, 0}, 1);
    sphere.GetGameObject().SetActive(false);
    sphere.GetGameObject().SetActive(true);
    EXPECT_EQ(HitAlongX({0, 0, 0}, 100), "toggled");
    Destroy(sphere.GetGameObject());
    // The destruction is completed by the step, so the cast that expects nothing comes after it.
    world.Step(0.02f);
    EXPECT_EQ(HitAlongX({0, 0, 0}, 100), "");
}

TEST_F(PhysicsRaycast, CentreAndRadiusFollowTheTransform) {
    SphereCollider& sphere = Sphere("scaled", {10, 0, 0}, 1);
    sphere.SetCenter({0, 1, 0});
    sphere.GetTransform().SetLocalScale({3, 3, 3});  // centre 3 above, radius 3
    RaycastHit hit;
    // The direction has length 2, yet the distance is measured in world units: 10 - 3 = 7, not
    // 3.5.
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 3, 0), glm::vec3(2, 0, 0), 100, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);
}

// A collider keeps its world-space centre and radius between casts while its chain of transforms
// stays as it was; each change here, made after a first cast, must be seen by the next one.
TEST_F(PhysicsRaycast, ACastAfterAColliderMovedHitsItWhereItIsNow) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and get every
        // object they change as an argument.
        void (*change)(SphereCollider& sphere, GameObject& holder, GameObject& elsewhere);
        float distance;  // to the surface along +x from the origin; negative: nothing is hit
    };
    // The sphere sits at its holder's position, x 10, and has radius 1 when the change is made.
    // Moving it 5 within the holder gives 10 + 5 - 1 = 14, moving the holder gives 20 - 1 = 19,
    // and doubling the scale gives 10 - 2 = 8. A centre 5 higher misses, and radius 3 gives 7.
    // Under the new parent the local position is kept, so the sphere jumps to x 50 and is hit at
    // 49.
    const Case cases[] = {
        {"own position",
         [](SphereCollider& s, GameObject&, GameObject&) {
             s.GetTransform().SetLocalPosition({5, 0, 0});
         },
         14},
        {"parent position",
         [](SphereCollider&, GameObject& h, GameObject&) {
             h.GetTransform().SetPosition({20, 0, 0});
         },
         19},
        {"parent scale",
         [](SphereCollider&, GameObject& h, GameObject&) {
             h.GetTransform().SetLocalScale({2, 2, 2});
         },
         8},
        {"centre",
         [](SphereCollider& s, GameObject&, GameObject&) {
             s.SetCenter({0, 5, 0});
         },
         -1},
        {"radius", [](SphereCollider& s, GameObject&, GameObject&) { s.SetRadius(3); }, 7},
        {"new parent", [](SphereCollider& s, GameObject&, GameObject& e) { s.GetGameObject().SetParent(&e); }, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Becomes the current World, so the static casts below see only this case's objects.
        World caseWorld;
        GameObject& holder = caseWorld.CreateObject("holder");
        holder.GetTransform().SetPosition({10, 0, 0});
        GameObject& elsewhere = caseWorld.CreateObject("elsewhere");
        elsewhere.GetTransform().SetPosition({50, 0, 0});
        GameObject& object = caseWorld.CreateObject("sphere", &holder);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(1, 0, 0), 100, hit));
        // A new collider has radius 0.5, hence 10 - 0.5. This first cast matters because it makes
        // the collider work out its world-space values before the change.
        EXPECT_FLOAT_EQ(hit.distance, 9.5f);
        sphere.SetRadius(1);
        c.change(sphere, holder, elsewhere);
        const bool hitNow = Physics::Raycast(glm::vec3(0), glm::vec3(1, 0, 0), 100, hit);
        EXPECT_EQ(hitNow, c.distance >= 0);
        if (hitNow) {
            EXPECT_FLOAT_EQ(hit.distance, c.distance);
        }
    }
}

TEST_F(PhysicsRaycast, AZeroDirectionHitsNothing) {
    // The origin at x 200 is well outside the radius of 100, so the miss comes from the zero
    // direction and not from starting inside the sphere.
    Sphere("target", {0, 0, 0}, 100);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(200, 0, 0), glm::vec3(0), 1000, hit));
}

}  // namespace
