#pragma once
// A canvas placed in the world that keeps facing the same way as the main camera. It turns after
// every frame, called by the level's tick dispatcher, so it follows the camera's final pose.
#include "Gameplay/Level/GameEntity/ITickLate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Gameplay::Level::UI {

class CanvasRotatedToCamera : public Engine::Component, public GameEntity::ITickLate {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Camera> _mainCameraTransform;  // the camera whose facing is copied
    Engine::Transform* _myTransform = nullptr;         // own transform: lives exactly as long as this
};

}  // namespace Gameplay::Level::UI
