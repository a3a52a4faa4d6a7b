#pragma once
// A sphere that ray casts can hit (solid) or that marks a zone (trigger; ray casts pass through
// it). The centre is in the object's local space; the radius grows with the object's largest
// scale axis. It is known to the World's physics only while active and enabled.
//
// A ray cast looks at every collider of the map, most of which never move, so the world-space
// centre and radius are kept until a transform on the collider's chain changes.
#include "engine/core/Component.h"
#include "engine/core/TransformChainStamp.h"

#include <glm/vec3.hpp>

namespace Engine {

class PhysicsWorld;

class SphereCollider final : public Component {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        _placed.Forget();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        _placed.Forget();
    }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Place() const;

    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    bool _isTrigger = false;
    PhysicsWorld* _physics = nullptr;
    mutable TransformChainStamp _placed;  // what the world-space centre and radius come from
    mutable glm::vec3 _worldCenter{0.0f};
    mutable float _worldRadius = 0.0f;
};

}  // namespace Engine
