// Registration with the tick dispatcher and the after-frame turn toward the camera's facing.
#include "Gameplay/Level/UI/CanvasRotatedToCamera.h"

#include "Gameplay/Level/GameEntity/GameEntityManager.h"
#include "engine/core/GameObject.h"

namespace Gameplay::Level::UI {

// Registers the canvas for the late pass while it is enabled and copies the camera's facing there.
// The game object's id is the key, so a second late-tick entry under the same object would be
// ignored.
void CanvasRotatedToCamera::OnEnable() {
    _mainCameraTransform = Engine::Camera::Main();
    _myTransform = &GetTransform();
    GameEntity::GameEntityManager::AddEntity(*this, GetGameObject().GetInstanceID());
}

void CanvasRotatedToCamera::OnDisable() {
    GameEntity::GameEntityManager::RemoveEntity(GetGameObject().GetInstanceID());
}

void CanvasRotatedToCamera::OnLateUpdate() {
    if (!_myTransform || !_mainCameraTransform) return;
    const glm::vec3 cameraForward = _mainCameraTransform->GetTransform().Forward();
    // Looking at a point one step along the camera's forward keeps the canvas parallel to the view
    // instead of aimed at the camera: from (2, 0, 5) with forward (0, 0, 1) the target is (2, 0,
    // 6).
    _myTransform->LookAt(_myTransform->Position() + cameraForward);
}

}  // namespace Gameplay::Level::UI
