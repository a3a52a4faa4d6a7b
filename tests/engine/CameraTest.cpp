// Cameras: projection between world and the logical screen both ways, and the main camera
// following the virtual camera of highest priority.
#include "CaseName.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace {

using Engine::Camera;
using Engine::Projection;

// Puts cameras at known poses in a fresh World and compares what they project with screen points
// worked out by hand, then checks which camera counts as main and whose pose it takes. MakeCamera
// gives every camera the same lens, so the expected numbers depend only on projection kind and
// pose. The parameterized suites feed one test body from a table, first from world to screen and
// then out along a ray and back. The virtual camera tests change priorities or activity, step the
// world and only then read the main camera.
constexpr float kTolerance = 1e-3f;

// Checks each axis on its own, so one failure still reports the other two. The tolerance is
// absolute: pixels for x and y of a screen point, world units for its depth.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The world owns the object, so the returned reference is good only while that object lives. The
// default quaternion lists w first and is the identity, which looks along +z. Both lens values are
// set whatever the projection, so callers need not care which one applies.
Camera& MakeCamera(Engine::World& world, Projection projection, glm::vec3 position,
                   glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    auto& object = world.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    auto& camera = object.AddComponent<Camera>();
    camera.SetProjection(projection);
    camera.SetFieldOfView(90.0f);
    camera.SetOrthographicSize(5.0f);
    return camera;
}

// A camera 10 units behind the origin looking along +z; aspect 1080/1920 = 0.5625. At depth 10 a
// 90-degree view spans y in [-10, 10] and x in [-5.625, 5.625]; an orthographic size of 5 spans
// y in [-5, 5] and x in [-2.8125, 2.8125].
struct KnownPoint {
    Projection projection;
    glm::vec3 world;
    // x and y are pixels with y growing downwards, so world y = 10 lands at 0. z is the depth
    // along the view axis and goes negative behind the camera.
    glm::vec3 screen;
};

class CameraKnownPointTest : public ::testing::TestWithParam<KnownPoint> {};

TEST_P(CameraKnownPointTest, WorldToScreenPoint) {
    Engine::World world;
    const KnownPoint& point = GetParam();
    // With the camera at z = -10 the depth of a point is its world z plus 10.
    Camera& camera = MakeCamera(world, point.projection, {0, 0, -10});
    ExpectNear(camera.WorldToScreenPoint(point.world), point.screen);
}

// The point {-5.625, 0, 10} lies at depth 20, where the half width is 11.25, so x = 540 - 540 *
// 5.625 / 11.25 = 270. Orthographic x ignores depth: 2.8125 stays on the right edge even at depth
// 40. The point at z = -15 checks that a depth behind the camera comes back as -5 and is not
// clamped.
INSTANTIATE_TEST_SUITE_P(Projections, CameraKnownPointTest,
                         ::testing::Values(KnownPoint{Projection::Perspective, {0, 0, 0}, {540, 960, 10}},
                                           KnownPoint{Projection::Perspective, {0, 10, 0}, {540, 0, 10}},
                                           KnownPoint{Projection::Perspective, {5.625f, -10, 0}, {1080, 1920, 10}},
                                           KnownPoint{Projection::Perspective, {-5.625f, 0, 10}, {270, 960, 20}},
                                           KnownPoint{Projection::Perspective, {0, 0, -15}, {540, 960, -5}},
                                           KnownPoint{Projection::Orthographic, {0, 5, 0}, {540, 0, 10}},
                                           KnownPoint{Projection::Orthographic, {2.8125f, 0, 30}, {1080, 960, 40}},
                                           KnownPoint{Projection::Orthographic, {-2.8125f, -5, 0}, {0, 1920, 10}}),
                         [](const auto& info) {
                             // gtest needs a distinct name for each case; projection and world
                             // point together differ in every row.
                             return Testing::CaseName(
                                 info.param.projection == Projection::Perspective ? "Perspective" : "Orthographic",
                                 "At", info.param.world.x, "_", info.param.world.y, "_", info.param.world.z);
                         });

// A camera high above the map looking straight down with north (+z) up the screen: east (+x) is
// to the right, north is towards the top.
TEST(CameraTest, TopDownCameraShowsNorthUpAndEastRight) {
    Engine::World world;
    // A quarter turn about +x takes forward from +z to -y and up from +y to +z, which is what puts
    // north at the top.
    glm::quat lookDown = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    Camera& camera = MakeCamera(world, Projection::Perspective, {0, 100, 0}, lookDown);
    // At depth 100 the view reaches 100 units up and 56.25 sideways, so 10 units in either
    // direction is a shift of 96 pixels.
    glm::vec3 north = camera.WorldToScreenPoint({0, 0, 10});
    glm::vec3 east = camera.WorldToScreenPoint({10, 0, 0});
    EXPECT_LT(north.y, 960.0f);
    EXPECT_NEAR(north.x, 540.0f, kTolerance);
    EXPECT_GT(east.x, 540.0f);
    EXPECT_NEAR(east.y, 960.0f, kTolerance);
    // Depth is measured along the view axis; the straight distance to this point would be about
    // 100.5.
    EXPECT_NEAR(north.z, 100.0f, kTolerance);
}

struct RoundTrip {
    Projection projection;
    glm::vec2 screen;
    // Counted along the view axis from the near plane, where the ray starts, and not from the
    // camera itself.
    float depth;
};

class CameraRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// The ray through a screen point passes through world points that project back onto that point.
TEST_P(CameraRoundTripTest, RayPointsProjectBackOntoTheScreenPoint) {
    Engine::World world;
    const RoundTrip& trip = GetParam();
    // The right factor applies first: 20 degrees about y, then 55 about x. Turning about two axes
    // from an off-centre position exposes a swapped axis or sign that an aligned camera would
    // hide.
    glm::quat tilted = glm::angleAxis(glm::radians(55.0f), glm::vec3(1, 0, 0)) *
                       glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    Camera& camera = MakeCamera(world, trip.projection, {3, 80, -60}, tilted);
    Engine::Ray ray = camera.ScreenPointToRay(trip.screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, kTolerance);
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.NearClip(), kTolerance);
    // The ray runs at an angle to the view axis, so the depth is divided by the cosine between
    // them. For the perspective corner {0, 0} that cosine is about 0.657, and depth 10 needs a
    // distance of about 15.2.
    float distance = trip.depth / glm::dot(ray.direction, camera.GetTransform().Forward());
    glm::vec3 screen = camera.WorldToScreenPoint(ray.GetPoint(distance));
    // The near clip is added back because screen depth counts from the camera. The wider tolerance
    // leaves room for rounding that grows with distance and is scaled up to pixels.
    ExpectNear(screen, {trip.screen, trip.depth + camera.NearClip()}, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTripTest,
                         ::testing::Values(RoundTrip{Projection::Perspective, {540, 960}, 50},
                                           RoundTrip{Projection::Perspective, {0, 0}, 10},
                                           RoundTrip{Projection::Perspective, {1080, 1920}, 200},
                                           RoundTrip{Projection::Perspective, {123, 1700}, 75},
                                           RoundTrip{Projection::Orthographic, {540, 960}, 50},
                                           RoundTrip{Projection::Orthographic, {10, 1900}, 120},
                                           RoundTrip{Projection::Orthographic, {1000, 40}, 5}),
                         [](const auto& info) {
                             return Testing::CaseName(
                                 info.param.projection == Projection::Perspective ? "Perspective" : "Orthographic",
                                 "At", info.param.screen.x, "_", info.param.screen.y, "Depth", info.param.depth);
                         });

TEST(CameraTest, MainIsTheFirstActiveCamera) {
    Engine::World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera(world, Projection::Perspective, {});
    Camera& second = MakeCamera(world, Projection::Perspective, {});
    EXPECT_EQ(Camera::Main(), &first);
    // Switching the object off counts at once; no frame is stepped before the next check.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    Engine::Destroy(second.GetGameObject());
    // Destroy waits for the end of a frame, so the step is needed. The first camera still exists
    // but is inactive, which leaves no candidate.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Camera::Main(), nullptr);
}

class VirtualCameraTest : public ::testing::Test {
protected:
    Engine::VirtualCamera& AddVirtual(int priority, glm::vec3 position, float fov) {
        auto& object = world.CreateObject("VirtualCamera");
        object.GetTransform().SetPosition(position);
        auto& virtualCamera = object.AddComponent<Engine::VirtualCamera>();
        virtualCamera.SetPriority(priority);
        virtualCamera.SetFieldOfView(fov);
        // Derives the second lens value from the first, so one argument gives two distinct numbers
        // to check: 121.3 also yields 12.13.
        virtualCamera.SetOrthographicSize(fov / 10.0f);
        return virtualCamera;
    }
    void Frame() { world.Step(1.0f / 60.0f); }

    // Must stay declared before main, whose initializer creates its object in this world; members
    // are initialized in declaration order.
    Engine::World world;
    Camera& main = MakeCamera(world, Projection::Perspective, {});
};

TEST_F(VirtualCameraTest, MainTakesPoseAndLensOfHighestPriority) {
    // The winner is added first, so the rule for ties, where the last enabled wins, cannot explain
    // the result.
    auto& gameplay = AddVirtual(20, {0, 50, -30}, 121.3f);
    AddVirtual(10, {0, 10, -20}, 60.0f);
    gameplay.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    Frame();
    ExpectNear(main.GetTransform().Position(), {0, 50, -30});
    ExpectNear(main.GetTransform().Forward(), gameplay.GetTransform().Forward());
    EXPECT_FLOAT_EQ(main.FieldOfView(), 121.3f);
    EXPECT_FLOAT_EQ(main.OrthographicSize(), 12.13f);
}

TEST_F(VirtualCameraTest, PriorityChangeSwitchesTheView) {
    auto& gameplay = AddVirtual(20, {0, 50, -30}, 90.0f);
    AddVirtual(10, {0, 10, -20}, 60.0f);
    Frame();
    // Drops below the other camera's 10 after a frame in which this one was in charge, so the next
    // frame has to switch.
    gameplay.SetPriority(0);
    Frame();
    ExpectNear(main.GetTransform().Position(), {0, 10, -20});
    EXPECT_FLOAT_EQ(main.FieldOfView(), 60.0f);
}

TEST_F(VirtualCameraTest, InactiveAndDestroyedVirtualCamerasAreSkipped) {
    auto& high = AddVirtual(30, {1, 1, 1}, 40.0f);
    auto& middle = AddVirtual(20, {2, 2, 2}, 50.0f);
    AddVirtual(10, {3, 3, 3}, 70.0f);
    // Disables only the component; its object stays active.
    high.SetEnabled(false);
    Frame();
    ExpectNear(main.GetTransform().Position(), {2, 2, 2});
    Engine::Destroy(middle.GetGameObject());
    // Two frames are needed: the destroyed camera lives until the end of the first, and the second
    // chooses without it.
    Frame();
    Frame();
    ExpectNear(main.GetTransform().Position(), {3, 3, 3});
}

TEST_F(VirtualCameraTest, LastEnabledWinsAPriorityTie) {
    auto& first = AddVirtual(10, {1, 0, 0}, 40.0f);
    AddVirtual(10, {2, 0, 0}, 50.0f);
    Frame();
    ExpectNear(main.GetTransform().Position(), {2, 0, 0});
    // Off and on again makes this the most recently enabled of the two, although it was created
    // first.
    first.GetGameObject().SetActive(false);
    first.GetGameObject().SetActive(true);
    Frame();
    ExpectNear(main.GetTransform().Position(), {1, 0, 0});
}

TEST_F(VirtualCameraTest, WithoutVirtualCamerasTheMainCameraStaysPut) {
    main.GetTransform().SetPosition({4, 5, 6});
    // A lens value set by hand, which would be lost if a frame without virtual cameras wrote
    // defaults.
    main.SetFieldOfView(33.0f);
    Frame();
    ExpectNear(main.GetTransform().Position(), {4, 5, 6});
    EXPECT_FLOAT_EQ(main.FieldOfView(), 33.0f);
}

}  // namespace
