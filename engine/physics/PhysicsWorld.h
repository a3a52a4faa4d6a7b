#pragma once
// The World's colliders: sphere colliders for ray casts, 2D boxes for trigger contacts. Colliders
// add themselves while active and enabled, so everything listed here is live. Physics.h is the
// facade the game uses.
#include "engine/core/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

class BoxCollider2D;
class SphereCollider;
struct RaycastHit;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(SphereCollider& collider);
    void Remove(SphereCollider& collider);
    void Add(BoxCollider2D& collider);
    // Also forgets the box's current contacts, so coming back reports them anew.
    void Remove(BoxCollider2D& collider);

    // The nearest solid sphere whose surface the ray enters within `maxDistance`. Spheres that
    // contain the origin and triggers are not hit; a zero direction hits nothing.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) const;

    // End of each fixed step: every pair of boxes that overlaps now but did not at the last step
    // is reported to the ITriggerListener2D components of both objects.
    void StepTriggers();

    // Read by the game's ballistic formulas; nothing here moves under it.
    const glm::vec3& Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }

private:
    using PairKey = std::pair<int32_t, int32_t>;  // instance ids, smaller first
    struct Overlap {
        PairKey key;
        BoxCollider2D* a;
        BoxCollider2D* b;
    };
    struct Contact {
        Ref<BoxCollider2D> a;
        Ref<BoxCollider2D> b;
    };

    static bool CanTouch(const BoxCollider2D& a, const BoxCollider2D& b);
    void CollectOverlaps();
    static void Notify(const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other);

    std::vector<SphereCollider*> _spheres;
    std::vector<BoxCollider2D*> _boxes;
    std::vector<PairKey> _touching;  // sorted; the overlaps of the last step
    std::vector<Overlap> _overlaps;  // reused each step
    std::vector<Contact> _entered;   // reused each step
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace Engine
