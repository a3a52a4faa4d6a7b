// Ray casts against spheres and the 2D trigger contact pass.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Distance along the unit ray at which it enters the sphere, or a negative value when it does
// not: it misses, the sphere lies behind, the origin is inside, or the sphere has no size.
float EntryDistance(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& center, float radius) {
    if (!(radius > 0.0f)) return -1.0f;
    const glm::vec3 toOrigin = origin - center;
    const float outside = glm::dot(toOrigin, toOrigin) - radius * radius;
    if (outside < 0.0f) return -1.0f;
    const float along = glm::dot(toOrigin, direction);
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return -1.0f;
    return -along - std::sqrt(discriminant);
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(SphereCollider& collider) {
    if (std::find(_spheres.begin(), _spheres.end(), &collider) == _spheres.end()) _spheres.push_back(&collider);
}

void PhysicsWorld::Remove(SphereCollider& collider) { std::erase(_spheres, &collider); }

void PhysicsWorld::Add(BoxCollider2D& collider) {
    if (std::find(_boxes.begin(), _boxes.end(), &collider) == _boxes.end()) _boxes.push_back(&collider);
}

void PhysicsWorld::Remove(BoxCollider2D& collider) {
    std::erase(_boxes, &collider);
    const int32_t id = collider.GetInstanceID();
    std::erase_if(_touching, [id](const PairKey& p) { return p.first == id || p.second == id; });
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit) const {
    if (glm::dot(direction, direction) < 1e-12f || !(maxDistance >= 0.0f)) return false;
    const glm::vec3 unit = glm::normalize(direction);
    SphereCollider* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (SphereCollider* sphere : _spheres) {
        if (sphere->IsTrigger() || !sphere->IsActiveAndEnabled()) continue;
        const float distance = EntryDistance(origin, unit, sphere->WorldCenter(), sphere->WorldRadius());
        if (distance >= 0.0f && distance <= maxDistance && (!nearest || distance < nearestDistance)) {
            nearest = sphere;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    hit.collider = nearest;
    hit.distance = nearestDistance;
    hit.point = origin + unit * nearestDistance;
    hit.normal = glm::normalize(hit.point - nearest->WorldCenter());
    return true;
}

// A contact needs a trigger on one side and a body on at least one; an unsimulated body takes
// its colliders out, and two colliders of one body never touch each other.
bool PhysicsWorld::CanTouch(const BoxCollider2D& a, const BoxCollider2D& b) {
    if (!a.IsTrigger() && !b.IsTrigger()) return false;
    const auto* bodyA = a.GetComponentInParent<Rigidbody2D>();
    const auto* bodyB = b.GetComponentInParent<Rigidbody2D>();
    if (!bodyA && !bodyB) return false;
    if ((bodyA && !bodyA->Simulated()) || (bodyB && !bodyB->Simulated())) return false;
    return bodyA != bodyB;
}

void PhysicsWorld::CollectOverlaps() {
    _overlaps.clear();
    for (size_t i = 0; i < _boxes.size(); ++i)
        for (size_t j = i + 1; j < _boxes.size(); ++j) {
            BoxCollider2D& a = *_boxes[i];
            BoxCollider2D& b = *_boxes[j];
            if (!CanTouch(a, b) || !a.Overlaps(b)) continue;
            const int32_t idA = a.GetInstanceID();
            const int32_t idB = b.GetInstanceID();
            _overlaps.push_back({{std::min(idA, idB), std::max(idA, idB)}, &a, &b});
        }
    std::sort(_overlaps.begin(), _overlaps.end(), [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
}

void PhysicsWorld::StepTriggers() {
    CollectOverlaps();
    _entered.clear();
    for (const Overlap& overlap : _overlaps)
        if (!std::binary_search(_touching.begin(), _touching.end(), overlap.key))
            _entered.push_back({Ref<BoxCollider2D>(overlap.a), Ref<BoxCollider2D>(overlap.b)});
    _touching.clear();
    for (const Overlap& overlap : _overlaps) _touching.push_back(overlap.key);
    // Listeners may switch colliders off, which edits the lists above: the dispatch works on
    // refs and checks each side again before every call.
    for (const Contact& contact : _entered) {
        Notify(contact.a, contact.b);
        Notify(contact.b, contact.a);
    }
    _entered.clear();
}

void PhysicsWorld::Notify(const Ref<BoxCollider2D>& self, const Ref<BoxCollider2D>& other) {
    if (!self || !other || !self->IsActiveAndEnabled()) return;
    GameObject& object = self->GetGameObject();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* listener = dynamic_cast<ITriggerListener2D*>(component);
        if (listener && component->IsActiveAndEnabled() && other) listener->OnTriggerEnter2D(*other);
    }
}

}  // namespace Engine
