// Component state changes: enabling, the destroy hooks and the routines bound to the component.
#include "engine/core/Component.h"

#include "engine/async/RecyclingPool.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

#include <utility>

namespace Engine {

Component::~Component() {
    _routines.End();
    if (_gameObject) _gameObject->GetWorld().ForgetComponent(*this);
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SyncEnabledState();
}

void Component::SyncEnabledState() {
    if (_destroying && !_enabledCalled) return;
    bool shouldBeEnabled = IsActiveAndEnabled();
    if (shouldBeEnabled == _enabledCalled) return;
    _enabledCalled = shouldBeEnabled;
    _gameObject->GetWorld().NoteEnabledChange(*this);
    if (shouldBeEnabled)
        OnEnable();
    else
        OnDisable();
}

void Component::RunDestroyHooks() {
    if (_enabledCalled) {
        _enabledCalled = false;
        _gameObject->GetWorld().NoteEnabledChange(*this);
        OnDisable();
    }
    OnDestroy();
}

void Component::Retire() {
    _routines.End();
    EndLifetime();
}

RoutineHandle Component::StartRoutine(Task routine) {
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) {
        Debug::LogError("Routine not started: object '{0}' is inactive", _gameObject ? _gameObject->Name() : Name());
        return {};
    }
    _routinesStarted = true;
    return RoutineHandle{_gameObject->GetWorld().GetScheduler().Start(std::move(routine), _routines.Observe())};
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.task.Stop();
    handle = {};
}

// Only routines started since the last stop hold the flag; with none there is nothing to end, and
// keeping the flag spares pooled objects a new one each time they are put away. Deactivating a
// pooled unit reaches every component of its figure, so those that never started a routine are
// told apart without reading the shared flag's count.
void Component::StopAllRoutines() {
    if (!std::exchange(_routinesStarted, false) || !_routines.IsObserved()) return;
    _routines.End();
    RecyclingPool* pool = _gameObject ? &_gameObject->GetWorld().GetScheduler().Pool() : nullptr;
    _routines.Renew(RecyclingAllocator<bool>(pool));
}

}  // namespace Engine
