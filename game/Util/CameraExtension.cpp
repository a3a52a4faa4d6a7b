// Field-of-view and orthographic-size fits.
#include "Util/CameraExtension.h"

#include <cmath>

namespace Util {

// Works on half angles: the vertical tangent is the horizontal one divided by the aspect, so 90
// degrees across at aspect 2 gives twice atan(0.5), about 53.1 degrees.
float CameraExtension::CalculateTargetFOV(float targetFOV, float cameraAspect) {
    const float halfHorizontal = targetFOV * DEG_TO_RAD * 0.5f;
    const float halfVertical = std::atan(std::tan(halfHorizontal) / cameraAspect);
    return (halfVertical + halfVertical) * RAD_TO_DEG;
}

float CameraExtension::CalculateHorizontalFOV(float verticalFOV, float cameraAspect) {
    const float halfHorizontal = std::atan(std::tan(verticalFOV * DEG_TO_RAD * 0.5f) * cameraAspect);
    return (halfHorizontal + halfHorizontal) * RAD_TO_DEG;
}

// With 90 degrees at distance 10, tan(45) * 10 gives 10.
float CameraExtension::CalculateOrthographicSize(float targetFOV, float desiredDistance) {
    return std::tan(targetFOV * 0.5f * DEG_TO_RAD) * desiredDistance;
}

}  // namespace Util
