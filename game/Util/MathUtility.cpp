// Ballistic launch speed and arc placement.
#include "Util/MathUtility.h"

#include <cmath>

namespace Util {

glm::vec3 MathUtility::GetCirclePosition2D(const glm::vec3& origin, float maxAngle, int maxCount,
                                           int currentIndex, float radius) {
    const float step = maxAngle / static_cast<float>(maxCount);
    const float angle = step * static_cast<float>(currentIndex);
    return {origin.x + std::sin(angle) * radius, origin.y, origin.z + std::cos(angle) * radius};
}

} // namespace Util
