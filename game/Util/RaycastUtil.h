#pragma once
// A ray cast that answers "which T is under this ray": the nearest solid collider hit, then the
// first T on its object or the nearest ancestor. T may be a component type or an interface that
// components implement (the player controller asks for INode).
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Ray.h"

namespace Util {

class RaycastUtil {
public:
    // False, with `component` null, when the ray hits nothing within `distance` or the object hit
    // carries no T. `isShowDebugLine` asks for the ray to be drawn for a second; the engine has
    // no debug-line drawing yet, so it is accepted and nothing is drawn.
    template <typename T>
    static bool TryGetComponent(const Engine::Ray& ray, T*& component, float distance, bool isShowDebugLine) {
        (void)isShowDebugLine;
        component = nullptr;
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(ray, distance, hit)) return false;
        component = hit.collider->GetGameObject().template GetComponentInParent<T>();
        return component != nullptr;
    }
};

}  // namespace Util
