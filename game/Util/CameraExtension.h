#pragma once
// The lens formulas that keep a map's horizontal extent the same on every screen shape. Angles are
// in degrees, aspects are width / height, all in 32-bit floats.
namespace Util {

class CameraExtension {
public:
    static constexpr float DEG_TO_RAD = 0.017453292f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    // The vertical field of view that shows the horizontal field of view `targetFOV` at
    // `cameraAspect`.
    static float CalculateTargetFOV(float targetFOV, float cameraAspect);
    // The horizontal field of view that a vertical one of `verticalFOV` shows at `cameraAspect`:
    // the inverse of CalculateTargetFOV.
    static float CalculateHorizontalFOV(float verticalFOV, float cameraAspect);
    // The orthographic size (half height) that matches `targetFOV` seen from `desiredDistance`.
    static float CalculateOrthographicSize(float targetFOV, float desiredDistance);
};

}  // namespace Util
