#pragma once
// Vector helpers shared by gameplay code: component-wise products, an approximate comparison and
// distances restricted to two axes or one (the map lies in the x-z plane, so XZ is the usual one).
// All arithmetic is in 32-bit floats.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Vector3Math {
public:
    static glm::vec2 Mult(const glm::vec2& a, const glm::vec2& b);
    static glm::vec3 Mult(const glm::vec3& a, const glm::vec3& b);

    // True when the squared distance is strictly below `gap`: `gap` is a squared distance.
    static bool CompareApproximately(const glm::vec3& a, const glm::vec3& b, float gap);

    // (target - pos) normalised; the zero vector when the points (nearly) coincide.
    static glm::vec3 Direction(const glm::vec3& pos, const glm::vec3& target);

    static float GetSqrDistanceXZ(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetSqrDistanceXY(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetSqrDistanceYZ(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceXZ(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceXY(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceYZ(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceX(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceY(const glm::vec3& myPosition, const glm::vec3& position);
    static float GetDistanceZ(const glm::vec3& myPosition, const glm::vec3& position);
};
