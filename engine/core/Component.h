#pragma once
// Behaviour attached to a GameObject. The World calls the lifecycle hooks in the frame order:
// OnCreate when added, OnEnable/OnDisable as the object becomes active or inactive in the
// hierarchy, OnFirstFrame before the component's first OnFrame, then OnFrame, OnPhysicsStep and
// OnLateFrame while active, OnDestroy when its object is destroyed.
//
// The World walks only the components that implement a per-frame hook (OnPhysicsStep, OnFrame,
// OnLateFrame): GameObject::AddComponent tells it, from the component's class, which of the three
// the class declares (see FrameHooksOf).
#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstdint>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    // Own flag; the component runs only while enabled and its object is active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren() const;

    // A game-clock routine bound to this component: it stops when the object is deactivated or
    // destroyed (it never resumes after that).
    RoutineHandle StartRoutine(Task routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The per-frame hooks a component class implements, as bits.
    enum FrameHook : uint8_t { PHYSICS_STEP = 1, FRAME = 2, LATE_FRAME = 4 };

private:
    friend class GameObject;
    friend class World;
    // Calls OnEnable or OnDisable so that they match IsActiveAndEnabled.
    void SyncEnabledState();
    // OnDisable (when enabled) then OnDestroy; the component stays in memory until Retire.
    void RunDestroyHooks();
    // Ends the component's lifetime and its routines: handles read empty from now on.
    void Retire();

    GameObject* _gameObject = nullptr;
    Lifetime _routines;             // routines are bound to this; ended on deactivate and destroy
    bool _routinesStarted = false;  // a routine started since the last stop (most components start none)
    uint64_t _sequence = 0;         // order of addition to the World, from 1; the order of its walks
    uint8_t _frameHooks = 0;        // FrameHook bits of the component's class
    bool _enabled = true;
    bool _started = false;        // OnFirstFrame has run
    bool _enabledCalled = false;  // OnEnable seen without a matching OnDisable
    bool _destroying = false;
};

// The FrameHook bits of class T: the hooks that T, or a class between Component and T, declares.
// A hook whose declaration cannot be seen from here (a private override) counts as declared.
template <typename T>
constexpr uint8_t FrameHooksOf() {
    using Inherited = void (Component::*)();
    uint8_t hooks = 0;
    if (!requires {
            { &T::OnPhysicsStep } -> std::same_as<Inherited>;
        })
        hooks |= Component::PHYSICS_STEP;
    if (!requires {
            { &T::OnFrame } -> std::same_as<Inherited>;
        })
        hooks |= Component::FRAME;
    if (!requires {
            { &T::OnLateFrame } -> std::same_as<Inherited>;
        })
        hooks |= Component::LATE_FRAME;
    return hooks;
}

}  // namespace Engine

#include "engine/core/GameObject.h"
