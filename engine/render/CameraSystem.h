#pragma once
// The World's cameras: the main camera and the virtual cameras it follows by priority.
namespace Engine {

class CameraSystem {
public:
    CameraSystem();
    ~CameraSystem();
    // After OnLateFrame: the main camera takes the pose and lens of the live virtual camera.
    void UpdateMainCamera();
};

} // namespace Engine
