#pragma once
// Behaviour attached to a GameObject. The World calls the lifecycle hooks in the frame order:
// OnCreate when added, OnEnable/OnDisable as the object becomes active or inactive in the
// hierarchy, OnFirstFrame before the component's first OnFrame, then OnFrame, OnPhysicsStep and
// OnLateFrame while active, OnDestroy when its object is destroyed.
#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <cstddef>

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

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> T* GetComponentInChildren() const;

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
    Lifetime _routines;       // routines are bound to this; ended on deactivate and destroy
    size_t _slot = 0;         // position in the World's component list
    bool _enabled = true;
    bool _started = false;    // OnFirstFrame has run
    bool _enabledCalled = false;  // OnEnable seen without a matching OnDisable
    bool _destroying = false;
};

} // namespace Engine

#include "engine/core/GameObject.h"
