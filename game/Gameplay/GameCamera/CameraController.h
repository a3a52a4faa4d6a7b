#pragma once
// Fits the gameplay virtual camera to the screen at level start, so that the map's horizontal
// extent is the same on every screen shape, and switches between the gameplay and the win camera
// by priority. A plain record held by the level driver; its values are scene content. The fit
// runs once: a later change of screen shape is not followed.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <cstdint>

namespace Gameplay::GameCamera {

class CameraController {
public:
    enum class CameraType : int32_t { GAMEPLAY = 0, WIN = 1 };

    static constexpr int MAX_CAM_PRIORITY = 20;
    static constexpr int MIN_CAM_PRIORITY = 0;
    static constexpr float DEFAULT_FIXED_HORIZONTAL_FOV = 90.0f;
    static constexpr float DEFAULT_DESIRE_SIZE = 130.0f;

    // No gameplay camera yet: Init refuses to run until one is given.
    CameraController() = default;
    explicit CameraController(Engine::VirtualCamera& gameplayCamera, bool isOrthographic = false,
                              float fixedHorizontalFOV = DEFAULT_FIXED_HORIZONTAL_FOV,
                              float desireSize = DEFAULT_DESIRE_SIZE);

    // Takes the main camera, fits the gameplay camera's lens to it and gives the gameplay camera
    // the top priority. Throws std::logic_error when the gameplay or the main camera is missing.
    void Init();
    void SetTargetCameraFOV();
    void SetTargetCameraOrthographicSize();
    // The gameplay camera drops below the scene's win camera for WIN and rises above it again for
    // GAMEPLAY.
    void ChangeCamera(CameraType type);
    // The gameplay camera's transform; the win effect is placed relative to it. Throws
    // std::logic_error when the gameplay camera is missing.
    Engine::Transform& WinCameraTransform() const;

private:
    Engine::VirtualCamera& GameplayCamera() const;
    Engine::Camera& MainCamera() const;

    Engine::Ref<Engine::VirtualCamera> _gameplayCamera;
    bool _isOrthographic = false;
    float _fixedHorizontalFOV = DEFAULT_FIXED_HORIZONTAL_FOV;  // degrees
    float _desireSize = DEFAULT_DESIRE_SIZE;                   // distance factor of the orthographic fit
    Engine::Ref<Engine::Camera> _mainCamera;
};

}  // namespace Gameplay::GameCamera
