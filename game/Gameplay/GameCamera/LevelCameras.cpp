// Placing the gameplay and win virtual cameras and the controller's scene values.
#include "Gameplay/GameCamera/LevelCameras.h"

#include "Gameplay/GameCamera/CameraMotion.h"
#include "Util/CameraExtension.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Gameplay::GameCamera {

namespace {

// Copies both the field of view and the orthographic size, so the new camera matches the main one
// in either projection. The pose is set before the caller adds components, which matters to
// BoardZoom: its OnCreate takes the transform as the framing for zoom 1.
Engine::VirtualCamera& BuildAtMainCamera(std::string name, const Engine::Camera& mainCamera, int priority) {
    Engine::GameObject& object = Engine::GameObject::Create(std::move(name));
    object.GetTransform().SetPosition(mainCamera.GetTransform().Position());
    object.GetTransform().SetRotation(mainCamera.GetTransform().Rotation());
    auto& camera = object.AddComponent<Engine::VirtualCamera>();
    camera.SetFieldOfView(mainCamera.FieldOfView());
    camera.SetOrthographicSize(mainCamera.OrthographicSize());
    camera.SetPriority(priority);
    return camera;
}

// The orthographic fit is tan(90 / 2) x size, so the default angle keeps the main camera's size.
CameraController ControllerFor(Engine::VirtualCamera& gameplay, const Engine::Camera& mainCamera) {
    if (mainCamera.IsOrthographic())
        return CameraController(gameplay, true, CameraController::DEFAULT_FIXED_HORIZONTAL_FOV,
                                mainCamera.OrthographicSize());
    // The main camera's field of view is vertical, so it is turned into a horizontal angle with
    // the current aspect; the desired size stays at its default.
    return CameraController(
        gameplay, false, Util::CameraExtension::CalculateHorizontalFOV(mainCamera.FieldOfView(), mainCamera.Aspect()));
}

}  // namespace

LevelCameras LevelCameras::Build(const Engine::Camera& mainCamera, const std::optional<CameraPose>& endPose,
                                 const std::optional<GroundBounds>& board) {
    auto& gameplay = BuildAtMainCamera("Gameplay Camera", mainCamera, CameraController::MAX_CAM_PRIORITY);
    auto& motion = gameplay.GetGameObject().AddComponent<CameraMotion>();
    // With no end pose the camera never glides, so BoardZoom never sees the level as decided and
    // the player can still zoom after the end.
    if (endPose) motion.SetEndPose(*endPose);
    if (board) gameplay.GetGameObject().AddComponent<BoardZoom>(*board);
    auto& win = BuildAtMainCamera("Win Camera", mainCamera, WIN_CAMERA_PRIORITY);
    // The controller is only prepared here. Its Init has to run before play, which
    // GameProcess::Setup does for the controller it holds.
    return {gameplay, win, ControllerFor(gameplay, mainCamera)};
}

}  // namespace Gameplay::GameCamera
