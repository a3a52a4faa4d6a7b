#pragma once
// All engine state of one run: scenes and objects, clocks, the task scheduler, tweens, physics,
// input, cameras, the preference backend, sound, the log, the random generator, and slots for the
// game's own run-wide state. Static facades (Time, Physics, Tweens, Input, Prefs, Audio, Debug,
// Random) forward to the current World, which is per thread: every test builds its own World, so
// nothing leaks from one test to the next, and Worlds on different threads run side by side. A
// World is made, stepped and destroyed on one thread.
//
// One Step is one frame, in this order:
//   1. fixed physics steps: OnPhysicsStep, then 2D trigger contacts;
//   2. input for this frame;
//   3. OnFirstFrame for components new since the last frame, then OnFrame for every active one;
//   4. tasks and routines whose wait is over resume (by wake time, then start order);
//   5. tweens advance;
//   6. OnLateFrame;
//   7. end of frame: deferred destroys, then a pending scene switch;
//   8. drawing, when a renderer is attached.
// Components added during a frame get OnFirstFrame on the next one; the per-frame hooks
// (physics, frame, late) reach a component only after its OnFirstFrame. Waits started in a
// frame never resume in that frame.
#include "engine/core/Clock.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldSlots.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scheduler;
class TweenEngine;
class PhysicsWorld;
class InputSystem;
class CameraSystem;
class PrefsStore;
class HapticsDevice;
class AudioSystem;

// Draws a frame; the SDL backend and the headless screenshot renderer implement it.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void DrawFrame(class World& world) = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World the facades use: the most recently constructed one still alive on this thread.
    // Read several hundred times a frame (every clock read goes through it), so it is inline.
    static World& Current() {
        if (!t_current) ThrowNoWorld();
        return *t_current;
    }
    static bool HasCurrent() { return t_current != nullptr; }

    // One frame advancing both clocks by `dt` seconds (game clock stopped while paused).
    void Step(float dt);
    // Frames of `dt` until `seconds` have passed: ceil(seconds / dt) frames, so that a pause in
    // the middle ends the run instead of hanging it.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    Clock& GetClock() { return _clock; }
    SceneManager& Scenes() { return _scenes; }
    Scheduler& GetScheduler() { return *_scheduler; }
    TweenEngine& GetTweens() { return *_tweens; }
    PhysicsWorld& GetPhysics() { return *_physics; }
    InputSystem& GetInput() { return *_input; }
    CameraSystem& GetCameras() { return *_cameras; }
    PrefsStore& GetPrefs() { return *_prefs; }
    AudioSystem& GetAudio() { return *_audio; }
    Logger& GetLogger() { return _logger; }
    std::mt19937& GetRandom() { return _random; }
    WorldSlots& Slots() { return _slots; }

    // Replaces the preference backend (the default is in memory).
    void SetPrefs(std::unique_ptr<PrefsStore> prefs);
    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }
    FrameRenderer* Renderer() const { return _renderer; }
    void SetHaptics(HapticsDevice* device) { _haptics = device; }
    HapticsDevice* Haptics() const { return _haptics; }
    // Animators pose their models' parts only when something reads them (drawing, mostly); set,
    // they pose them as playback goes, every frame, to show that skipping the poses changes
    // nothing of the game.
    void SetPosesEveryFrame(bool everyFrame) { _posesEveryFrame = everyFrame; }
    bool PosesEveryFrame() const { return _posesEveryFrame; }

    // Bookkeeping used by GameObject and Component.
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    // `frameHooks`: the Component::FrameHook bits of the component's class.
    void NoteNewComponent(Component& component, uint8_t frameHooks);
    // After the component's enabled state (OnEnable seen, or not) changed.
    void NoteEnabledChange(Component& component);
    void ForgetComponent(Component& component);

private:
    // The newest live World of this thread; each one remembers the one before it.
    static constinit inline thread_local World* t_current = nullptr;

    [[noreturn]] static void ThrowNoWorld();

    void RunPhysicsSteps();
    void RunFirstFrames();
    // The components that run the per-frame hook `hook` (one Component::FrameHook bit).
    ComponentList& HookWalk(uint8_t hook);
    void AddToHookWalks(Component& component);
    void FlushDestroys();

    World* _previous;
    Clock _clock;
    Logger _logger;
    std::mt19937 _random;
    WorldSlots _slots;  // before the systems and scenes: what they hold may still use it
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenEngine> _tweens;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<InputSystem> _input;
    std::unique_ptr<CameraSystem> _cameras;
    std::unique_ptr<PrefsStore> _prefs;
    std::unique_ptr<AudioSystem> _audio;
    SceneManager _scenes;  // after the systems: scenes are torn down first
    FrameRenderer* _renderer = nullptr;
    HapticsDevice* _haptics = nullptr;
    bool _posesEveryFrame = false;
    // The frame walks, each in the order components were added: the enabled components
    // waiting for their first frame, and for each per-frame hook the enabled, started
    // components whose class implements it. Inactive and disabled components are in none.
    uint64_t _nextSequence = 1;
    ComponentList _pendingStart;
    std::array<ComponentList, 3> _hookWalks;  // by FrameHook bit: physics step, frame, late frame
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
};

}  // namespace Engine
