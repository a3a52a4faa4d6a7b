// Vector helpers: products, approximate comparison, axis-restricted distances.
#include "Util/Vector3Math.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Stateless helpers on vectors. Each two-axis distance is the root of its squared partner, so
// comparing the squared form with a squared limit saves the root, while the one-axis distances are
// plain absolute differences. This constant is the length up to which Direction gives the zero
// vector rather than divide by almost nothing.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

float Square(float value) { return value * value; }

}  // namespace

glm::vec2 Vector3Math::Mult(const glm::vec2& a, const glm::vec2& b) { return a * b; }

glm::vec3 Vector3Math::Mult(const glm::vec3& a, const glm::vec3& b) { return a * b; }

// No root is taken, so a gap of 0.25 accepts points less than 0.5 apart; a gap of 0 rejects even
// equal points.
bool Vector3Math::CompareApproximately(const glm::vec3& a, const glm::vec3& b, float gap) {
    const glm::vec3 delta = a - b;
    return glm::dot(delta, delta) < gap;
}

glm::vec3 Vector3Math::Direction(const glm::vec3& pos, const glm::vec3& target) {
    const glm::vec3 delta = target - pos;
    const float length = glm::length(delta);
    // A NaN length fails this test too and yields the zero vector.
    return length > MIN_DIRECTION_LENGTH ? delta / length : glm::vec3(0.0f);
}

// Height is ignored: (0, 5, 0) and (3, 9, 4) give 9 + 16 = 25, and GetDistanceXZ then returns 5.
float Vector3Math::GetSqrDistanceXZ(const glm::vec3& myPosition, const glm::vec3& position) {
    return Square(myPosition.x - position.x) + Square(myPosition.z - position.z);
}

float Vector3Math::GetSqrDistanceXY(const glm::vec3& myPosition, const glm::vec3& position) {
    return Square(myPosition.x - position.x) + Square(myPosition.y - position.y);
}

float Vector3Math::GetSqrDistanceYZ(const glm::vec3& myPosition, const glm::vec3& position) {
    return Square(myPosition.y - position.y) + Square(myPosition.z - position.z);
}

float Vector3Math::GetDistanceXZ(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::sqrt(GetSqrDistanceXZ(myPosition, position));
}

float Vector3Math::GetDistanceXY(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::sqrt(GetSqrDistanceXY(myPosition, position));
}

float Vector3Math::GetDistanceYZ(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::sqrt(GetSqrDistanceYZ(myPosition, position));
}

float Vector3Math::GetDistanceX(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::abs(myPosition.x - position.x);
}

float Vector3Math::GetDistanceY(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::abs(myPosition.y - position.y);
}

float Vector3Math::GetDistanceZ(const glm::vec3& myPosition, const glm::vec3& position) {
    return std::abs(myPosition.z - position.z);
}
