// The World: owner of all engine state, the per-thread stack of current Worlds the facades read,
// and the frame loop in its documented order.
#include "engine/core/World.h"

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/CameraSystem.h"
#include "engine/tween/TweenEngine.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace Engine {

World::World()
    : _previous(t_current),
      _scheduler(std::make_unique<Scheduler>(_clock)),
      _tweens(std::make_unique<TweenEngine>()),
      _physics(std::make_unique<PhysicsWorld>()),
      _input(std::make_unique<InputSystem>()),
      _cameras(std::make_unique<CameraSystem>()),
      _prefs(std::make_unique<MemoryPrefsStore>()),
      _audio(std::make_unique<AudioSystem>(_clock)) {
    t_current = this;
}

World::~World() {
    // Scene objects get their destroy hooks while every system is still there, and while this
    // World is the current one even when a newer one exists, so the facades they call reach this
    // World; then the tasks go, before anything they could point at.
    World* const newest = t_current;
    t_current = this;
    _scenes.UnloadAll();
    _scheduler->Clear();
    t_current = newest;
    if (t_current == this) {
        t_current = _previous;
        return;
    }
    // Destroyed out of order: unlink from the newer World that remembers this one.
    for (World* w = t_current; w; w = w->_previous)
        if (w->_previous == this) w->_previous = _previous;
}

void World::ThrowNoWorld() { throw std::logic_error("No Engine::World exists; create one first"); }

void World::SetPrefs(std::unique_ptr<PrefsStore> prefs) {
    _prefs = prefs ? std::move(prefs) : std::make_unique<MemoryPrefsStore>();
}

void World::Step(float dt) {
    _clock.Advance(dt);
    RunPhysicsSteps();
    _input->BeginFrame();
    RunFirstFrames();
    HookWalk(Component::FRAME).Walk([](Component& c) { c.OnFrame(); });
    _scheduler->ResumeDue();
    _tweens->Advance(_clock.delta, _clock.unscaledDelta);
    // Late-frame followers (labels over the board, canvases facing the camera) see this frame's
    // view; a virtual camera moved in the late frame still takes effect before drawing.
    _cameras->UpdateMainCamera();
    HookWalk(Component::LATE_FRAME).Walk([](Component& c) { c.OnLateFrame(); });
    _cameras->UpdateMainCamera();
    FlushDestroys();
    _scenes.ApplyPendingSwitch();
    if (_renderer) _renderer->DrawFrame(*this);
}

void World::RunFor(float seconds, float dt) {
    if (!(dt > 0.0f)) throw std::invalid_argument("World::RunFor needs a frame time above zero");
    auto frames = static_cast<long long>(std::ceil(seconds / dt - 1e-4));
    for (long long i = 0; i < frames; ++i) Step(dt);
}

void World::RunPhysicsSteps() {
    _clock.fixedAccumulator += _clock.delta;
    while (_clock.fixedDelta > 0.0f && _clock.fixedAccumulator >= _clock.fixedDelta) {
        _clock.fixedAccumulator -= _clock.fixedDelta;
        HookWalk(Component::PHYSICS_STEP).Walk([](Component& c) { c.OnPhysicsStep(); });
        _physics->StepTriggers();
    }
}

// Only the components added before this step begins: those added by these hooks wait for the
// next frame. A component leaves the list (and joins its hook walks) before its hook runs, so one
// whose hook throws is not started twice.
void World::RunFirstFrames() {
    _pendingStart.Walk(
        [this](Component& component) {
            _pendingStart.Remove(component._sequence);
            component._started = true;
            AddToHookWalks(component);
            component.OnFirstFrame();
        },
        _nextSequence);
}

ComponentList& World::HookWalk(uint8_t hook) { return _hookWalks[static_cast<size_t>(std::countr_zero(hook))]; }

void World::AddToHookWalks(Component& component) {
    for (uint8_t hook : {Component::PHYSICS_STEP, Component::FRAME, Component::LATE_FRAME})
        if (component._frameHooks & hook) HookWalk(hook).Insert(component, component._sequence);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    Scene& scene = parent ? *parent->GetScene() : *_scenes.ActiveScene();
    auto object = std::make_unique<GameObject>(*this, std::move(name), &scene);
    if (!parent) return scene.Adopt(std::move(object));
    GameObject& child = *object;
    child.LinkParent(parent);
    child._activeInHierarchy = parent->_activeInHierarchy;
    parent->_children.push_back(std::move(object));
    return child;
}

void World::QueueDestroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _destroyObjects.emplace_back(object);
}

void World::QueueDestroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _destroyComponents.emplace_back(component);
}

void World::NoteNewComponent(Component& component, uint8_t frameHooks) {
    component._sequence = _nextSequence++;
    component._frameHooks = frameHooks;
}

void World::NoteEnabledChange(Component& component) {
    if (!component._enabledCalled) {
        ForgetComponent(component);
    } else if (!component._started) {
        _pendingStart.Insert(component, component._sequence);
    } else {
        AddToHookWalks(component);
    }
}

// A component waits for its first frame until it starts, and only then joins the walks of the
// hooks its class implements, so only those lists can hold it.
void World::ForgetComponent(Component& component) {
    if (!component._started) {
        _pendingStart.Remove(component._sequence);
        return;
    }
    for (uint8_t hook : {Component::PHYSICS_STEP, Component::FRAME, Component::LATE_FRAME})
        if (component._frameHooks & hook) HookWalk(hook).Remove(component._sequence);
}

void World::FlushDestroys() {
    // Destroy hooks may queue more destroys; they are handled in the same pass.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        for (size_t i = 0; i < _destroyComponents.size(); ++i) {
            Component* component = _destroyComponents[i].Get();
            if (!component) continue;
            component->RunDestroyHooks();
            component->Retire();
            component->GetGameObject().RemoveComponent(*component);
        }
        _destroyComponents.clear();
        for (size_t i = 0; i < _destroyObjects.size(); ++i)
            if (GameObject* object = _destroyObjects[i].Get()) object->DestroyNow();
        _destroyObjects.clear();
    }
}

}  // namespace Engine
