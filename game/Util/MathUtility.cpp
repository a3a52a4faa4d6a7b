// Ballistic launch speed and arc placement.
#include "Util/MathUtility.h"

#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Util {

namespace {
constexpr float PI = 3.1415927f;
}  // namespace

// v^2 = g d^2 / (2 cos^2(theta) (h - d tan(theta))), taken as an absolute value so that neither
// the sign of gravity nor that of the height term can make the root negative.
float MathUtility::GetBallisticsPushForce(const glm::vec3& startPosition, const glm::vec3& target, float angleDegrees,
                                          float distanceOffset) {
    float distance = glm::length(glm::vec3(target.x - startPosition.x, 0.0f, target.z - startPosition.z));
    distance += distanceOffset;
    const float angle = angleDegrees * PI / 180.0f;
    const float gravity = Engine::Physics::Gravity().y;
    const float height = target.y - startPosition.y;
    const float cosine = std::cos(angle);
    const float denominator = cosine * cosine * 2.0f * (height - distance * std::tan(angle));
    return std::sqrt(std::abs(distance * (distance * gravity) / denominator));
}

glm::vec3 MathUtility::GetCirclePosition2D(const glm::vec3& origin, float maxAngle, int maxCount, int currentIndex,
                                           float radius) {
    const float step = maxAngle / static_cast<float>(maxCount);
    const float angle = step * static_cast<float>(currentIndex);
    return {origin.x + std::sin(angle) * radius, origin.y, origin.z + std::cos(angle) * radius};
}

}  // namespace Util
