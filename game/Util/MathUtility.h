#pragma once
// Two placement formulas: the launch speed of a ballistic throw and evenly spaced points on an arc.
// All arithmetic is in 32-bit floats.
#include <glm/vec3.hpp>

namespace Util {

class MathUtility {
public:
    // The launch speed that carries a projectile fired `angleDegrees` above the horizontal from
    // `startPosition` to `target` under the physics world's gravity; `distanceOffset` lengthens
    // the horizontal distance (so it enters both the squared distance and the height term).
    static float GetBallisticsPushForce(const glm::vec3& startPosition, const glm::vec3& target, float angleDegrees,
                                        float distanceOffset);

    // The `currentIndex`-th of `maxCount` points spread over an arc of `maxAngle` radians around
    // `origin` in the horizontal plane: index 0 lies `radius` along +Z, later ones turn toward +X.
    static glm::vec3 GetCirclePosition2D(const glm::vec3& origin, float maxAngle, int maxCount, int currentIndex,
                                         float radius);
};

}  // namespace Util
