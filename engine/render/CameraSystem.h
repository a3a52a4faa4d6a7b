#pragma once
// The World's cameras: the main camera and the virtual cameras it follows by priority.
// Cameras register themselves when created; destroyed ones drop out on their own (Refs).
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Camera;
class VirtualCamera;

class CameraSystem {
public:
    CameraSystem();
    ~CameraSystem();

    void Register(Camera& camera);
    void Register(VirtualCamera& camera);
    unsigned long NextActivationOrder() { return ++_activations; }

    // The first live, active camera in creation order, or nullptr.
    Camera* Main() const;
    // The live, active virtual camera of highest priority (last enabled on a tie), or nullptr.
    VirtualCamera* LiveVirtualCamera() const;

    // After OnLateFrame: the main camera takes the pose and lens of the live virtual camera.
    void UpdateMainCamera();

private:
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<VirtualCamera>> _virtualCameras;
    unsigned long _activations = 0;
};

}  // namespace Engine
