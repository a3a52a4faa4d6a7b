// Watching the input's queue and the clock's frame count.
#include "Services/Replay/ReplayRecorder.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"

namespace Services::Replay {
namespace {

// Any phase without a case of its own is recorded as MOVED.
ReplayEvent::Kind KindOf(Engine::TouchPhase phase) {
    switch (phase) {
    case Engine::TouchPhase::Began: return ReplayEvent::Kind::BEGAN;
    case Engine::TouchPhase::Ended: return ReplayEvent::Kind::ENDED;
    case Engine::TouchPhase::Canceled: return ReplayEvent::Kind::CANCELED;
    default: return ReplayEvent::Kind::MOVED;
    }
}

}  // namespace

ReplayRecorder::ReplayRecorder(Engine::World& world, Replay heading) : _world(world), _replay(std::move(heading)) {
    _replay.Game = Replay::GameVersion();
    // Events the heading brought along are dropped, so the list holds just what this recorder
    // sees.
    _replay.Events.clear();
    // A key missing from the store is not added, and any nonzero value becomes 1: a stored 5 is
    // recorded as 1.
    for (const char* key : Replay::SettingKeys())
        if (Engine::Prefs::HasKey(key)) _replay.Settings[key] = Engine::Prefs::GetInt(key) != 0 ? 1 : 0;
    _world.GetInput().SetQueueObserver([this](int finger, Engine::TouchPhase phase, glm::vec2 position) {
        _replay.Events.push_back({NextFrame(), KindOf(phase), finger, position});
    });
}

// The observer holds a bare this, so it must be removed before the recorder goes, and the world
// must outlive the recorder.
ReplayRecorder::~ReplayRecorder() { _world.GetInput().SetQueueObserver(nullptr); }

// Finger and position are fillers, which the player does not read for a pause.
void ReplayRecorder::NotePause() { _replay.Events.push_back({NextFrame(), ReplayEvent::Kind::PAUSE, 0, glm::vec2(0.0f)}); }

// An event queued during frame N, or after it, is taken by frame N + 1's input.
int64_t ReplayRecorder::NextFrame() const { return _world.GetClock().frameCount + 1; }

// The frame count goes into a copy, so recording can continue and a later call returns a longer
// replay.
Replay ReplayRecorder::Finish() const {
    Replay replay = _replay;
    replay.Frames = _world.GetClock().frameCount;
    return replay;
}

}  // namespace Services::Replay
