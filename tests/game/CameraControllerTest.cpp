// The camera fit: the two lens formulas (a table), the gameplay camera fitted and raised at Init,
// the win camera taking over by priority, the missing-camera errors, and the level's virtual
// cameras keeping the framing the scene gave its main camera.
#include "Gameplay/GameCamera/CameraController.h"
#include "Gameplay/GameCamera/LevelCameras.h"
#include "Util/CameraExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/VirtualCamera.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Gameplay::GameCamera::CameraController;
using Gameplay::GameCamera::LevelCameras;
using Util::CameraExtension;

// The expected values follow from vertical = 2 * atan(tan(horizontal / 2) / aspect). For 90
// degrees at 0.5625 that is 2 * atan(1 / 0.5625), or 121.28.
TEST(CameraExtensionTest, TargetFieldOfViewKeepsTheHorizontalAngleAtEveryAspect) {
    const struct {
        float horizontal, aspect, vertical;
    } cases[] = {
        {90.0f, 0.5625f, 121.28f},      // portrait phone
        {90.0f, 16.0f / 9.0f, 58.72f},  // landscape
        {90.0f, 1.0f, 90.0f},
        {60.0f, 2.0f, 32.20f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        const float vertical = CameraExtension::CalculateTargetFOV(c.horizontal, c.aspect);
        EXPECT_NEAR(vertical, c.vertical, 0.01f);
        // The way back starts from the computed angle, not from the table's rounded one, so it can
        // be held to a tighter tolerance.
        EXPECT_NEAR(CameraExtension::CalculateHorizontalFOV(vertical, c.aspect), c.horizontal, 1e-3f);
    }
}

// For 60 degrees at distance 100 the size is tan(30) * 100 = 57.735. At 90 degrees the tangent is
// 1, so the size equals the distance, and a distance of zero gives zero.
TEST(CameraExtensionTest, OrthographicSizeIsTheHalfAngleTangentTimesTheDistance) {
    const struct {
        float angle, distance, size;
    } cases[] = {{90.0f, 130.0f, 130.0f}, {60.0f, 100.0f, 57.735f}, {90.0f, 0.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CameraExtension::CalculateOrthographicSize(c.angle, c.distance), c.size, 1e-3f);
}

class CameraControllerTest : public ::testing::Test {
protected:
    Engine::VirtualCamera& NewVirtualCamera(const char* name, int priority) {
        auto& camera = _world.CreateObject(name).AddComponent<Engine::VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    Engine::World _world;
    // Built from _world, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Engine::Camera& _main = _world.CreateObject("Main Camera").AddComponent<Engine::Camera>();
};

TEST_F(CameraControllerTest, InitFitsTheFieldOfViewToTheMainCameraAndRaisesTheGameplayCamera) {
    // Set before Init, which reads the aspect for its fit: a horizontal angle of 90 degrees at
    // 0.5625 gives the 121.28 expected below.
    _main.SetAspect(0.5625f);
    auto& gameplay = NewVirtualCamera("Gameplay", 0);
    const float orthographicBefore = gameplay.OrthographicSize();
    CameraController controller(gameplay);
    controller.Init();

    EXPECT_NEAR(gameplay.FieldOfView(), 121.28f, 0.01f);
    EXPECT_FLOAT_EQ(gameplay.OrthographicSize(), orthographicBefore);
    EXPECT_EQ(gameplay.Priority(), CameraController::MAX_CAM_PRIORITY);
    // With only a gameplay camera handed to the controller, the win transform is that camera's
    // own.
    EXPECT_EQ(&controller.WinCameraTransform(), &gameplay.GetTransform());
}

TEST_F(CameraControllerTest, AnOrthographicControllerFitsTheSizeInstead) {
    auto& gameplay = NewVirtualCamera("Gameplay", 0);
    const float fieldOfViewBefore = gameplay.FieldOfView();
    CameraController controller(gameplay, true);
    controller.Init();

    // The same size as the table above gives for 90 degrees at distance 130. The field of view
    // must stay as it was, the reverse of the perspective case.
    EXPECT_NEAR(gameplay.OrthographicSize(), 130.0f, 1e-3f);
    EXPECT_FLOAT_EQ(gameplay.FieldOfView(), fieldOfViewBefore);
}

TEST_F(CameraControllerTest, TheWinCameraTakesOverWhenTheGameplayCameraDrops) {
    auto& gameplay = NewVirtualCamera("Gameplay", 0);
    // The controller is never given this camera. Its priority of 10 lies between the gameplay
    // camera's dropped 0 and raised maximum, so moving the gameplay camera alone decides which one
    // is live.
    auto& win = NewVirtualCamera("Win", 10);
    win.GetTransform().SetPosition({0.0f, 50.0f, -30.0f});
    CameraController controller(gameplay);
    controller.Init();
    EXPECT_EQ(_world.GetCameras().LiveVirtualCamera(), &gameplay);

    controller.ChangeCamera(CameraController::CameraType::WIN);
    EXPECT_EQ(gameplay.Priority(), 0);
    // The main camera takes the live camera's position during a step, so its transform can be
    // compared only after one.
    _world.Step(1.0f / 60.0f);
    EXPECT_EQ(_world.GetCameras().LiveVirtualCamera(), &win);
    EXPECT_EQ(_main.GetTransform().Position(), win.GetTransform().Position());

    controller.ChangeCamera(CameraController::CameraType::GAMEPLAY);
    EXPECT_EQ(_world.GetCameras().LiveVirtualCamera(), &gameplay);
}

TEST_F(CameraControllerTest, AMissingCameraIsAClearError) {
    CameraController withoutGameplay;
    EXPECT_THROW(withoutGameplay.Init(), std::logic_error);
    EXPECT_THROW(withoutGameplay.WinCameraTransform(), std::logic_error);

    // An inactive main camera counts as missing. The gameplay camera is supplied this time, so the
    // error can come only from the main one.
    _main.GetGameObject().SetActive(false);
    CameraController withoutMain(NewVirtualCamera("Gameplay", 0));
    EXPECT_THROW(withoutMain.Init(), std::logic_error);
}

TEST_F(CameraControllerTest, LevelCamerasKeepTheFramingOfTheMainCamera) {
    // Position, direction and field of view must all be set before Build, which takes the framing
    // from the main camera as it stands.
    _main.GetTransform().SetPosition({10.0f, 80.0f, -40.0f});
    _main.GetTransform().LookAt({10.0f, 0.0f, 20.0f});
    _main.SetFieldOfView(60.0f);
    LevelCameras cameras = LevelCameras::Build(_main);
    cameras.Controller.Init();

    // Init fits the field of view anew, so getting 60 back shows that the angle Build gave the
    // controller agrees with the main camera at its aspect.
    EXPECT_NEAR(cameras.Gameplay->FieldOfView(), 60.0f, 1e-3f);
    EXPECT_EQ(cameras.Gameplay->GetTransform().Position(), _main.GetTransform().Position());
    EXPECT_EQ(cameras.Win->Priority(), LevelCameras::WIN_CAMERA_PRIORITY);
    EXPECT_EQ(_world.GetCameras().LiveVirtualCamera(), cameras.Gameplay.Get());

    // Lowering the gameplay camera must leave it below WIN_CAMERA_PRIORITY, or the win camera
    // would not become live.
    cameras.Controller.ChangeCamera(CameraController::CameraType::WIN);
    EXPECT_EQ(_world.GetCameras().LiveVirtualCamera(), cameras.Win.Get());
}

}  // namespace
