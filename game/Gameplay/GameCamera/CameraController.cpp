// The lens fits and the priority switch of the gameplay camera.
#include "Gameplay/GameCamera/CameraController.h"

#include "Util/CameraExtension.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Gameplay::GameCamera {

CameraController::CameraController(Engine::VirtualCamera& gameplayCamera, bool isOrthographic, float fixedHorizontalFOV,
                                   float desireSize)
    : _gameplayCamera(gameplayCamera),
      _isOrthographic(isOrthographic),
      _fixedHorizontalFOV(fixedHorizontalFOV),
      _desireSize(desireSize) {}

// The main camera is fetched before the fit because the perspective fit reads its aspect. The
// priority is raised last, so a fit that throws leaves it as it was.
void CameraController::Init() {
    _mainCamera = Engine::Camera::Main();
    if (_isOrthographic)
        SetTargetCameraOrthographicSize();
    else
        SetTargetCameraFOV();
    GameplayCamera().SetPriority(MAX_CAM_PRIORITY);
}

void CameraController::SetTargetCameraFOV() {
    GameplayCamera().SetFieldOfView(
        Util::CameraExtension::CalculateTargetFOV(_fixedHorizontalFOV, MainCamera().Aspect()));
}

// Unlike the perspective fit, this one works from the two stored values alone and does not read
// the main camera's aspect.
void CameraController::SetTargetCameraOrthographicSize() {
    GameplayCamera().SetOrthographicSize(
        Util::CameraExtension::CalculateOrthographicSize(_fixedHorizontalFOV, _desireSize));
}

// Only the gameplay camera's priority moves, between 20 and 0, so the win camera takes over only
// if its own priority lies between them.
void CameraController::ChangeCamera(CameraType type) {
    GameplayCamera().SetPriority(type == CameraType::GAMEPLAY ? MAX_CAM_PRIORITY : MIN_CAM_PRIORITY);
}

Engine::Transform& CameraController::WinCameraTransform() const { return GameplayCamera().GetTransform(); }

// Every access goes through this check, so a camera that was never given or has since gone raises
// an exception instead of a null dereference.
Engine::VirtualCamera& CameraController::GameplayCamera() const {
    if (!_gameplayCamera) throw std::logic_error("The camera controller has no gameplay camera.");
    return *_gameplayCamera;
}

Engine::Camera& CameraController::MainCamera() const {
    if (!_mainCamera) throw std::logic_error("There is no main camera to fit the gameplay camera to.");
    return *_mainCamera;
}

}  // namespace Gameplay::GameCamera
