#pragma once
// A sphere that ray casts can hit (solid) or that marks a zone (trigger; ray casts pass through
// it). The centre is in the object's local space; the radius grows with the object's largest
// scale axis. It is known to the World's physics only while active and enabled.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Engine {

class PhysicsWorld;

class SphereCollider final : public Component {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    bool _isTrigger = false;
    PhysicsWorld* _physics = nullptr;
};

} // namespace Engine
