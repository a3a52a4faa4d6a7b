// Queuing the recorded events frame by frame.
#include "Services/Replay/ReplayPlayer.h"

#include "Services/Data/Player/PlayerDifficulty.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Util/CollectionExtension.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"

namespace Services::Replay {
namespace {

// Anything but BEGAN, ENDED and CANCELED becomes Moved, PAUSE included, so BeforeFrame must sort
// pauses out before it asks for a phase.
Engine::TouchPhase PhaseOf(ReplayEvent::Kind kind) {
    switch (kind) {
    case ReplayEvent::Kind::BEGAN: return Engine::TouchPhase::Began;
    case ReplayEvent::Kind::ENDED: return Engine::TouchPhase::Ended;
    case ReplayEvent::Kind::CANCELED: return Engine::TouchPhase::Canceled;
    default: return Engine::TouchPhase::Moved;
    }
}

}  // namespace

void ReplayPlayer::SeedRun(uint32_t seed) {
    Engine::Random::Seed(seed);
    Util::CollectionExtension::Seed(seed);
}

// A key the replay does not hold is left as the store has it.
void ReplayPlayer::ApplySettings() const {
    for (const auto& [key, value] : _replay.Settings) Engine::Prefs::SetInt(key, value);
    Data::Player::PlayerDifficulty::Set(_replay.Difficulty);
}

void ReplayPlayer::BeforeFrame(Engine::World& world) {
    // The frame about to be stepped: with frameCount at 41, the events stamped 42 are queued now.
    const int64_t frame = world.GetClock().frameCount + 1;
    // _next survives between calls, so no event is queued twice. The events must be in frame
    // order, since the first later one ends the loop and holds back those behind it.
    for (; _next < _replay.Events.size() && _replay.Events[_next].Frame <= frame; ++_next) {
        const ReplayEvent& event = _replay.Events[_next];
        if (event.Type == ReplayEvent::Kind::PAUSE)
            Events::EventBus<Events::PressPauseEvent>::RaiseRegistrationInfo({});
        else
            world.GetInput().QueueTouch(event.Finger, PhaseOf(event.Type), event.Position);
    }
}

// An event recorded after the last frame is stamped Frames + 1, so a caller that stops here never
// queues it.
bool ReplayPlayer::IsOver(Engine::World& world) const { return world.GetClock().frameCount >= _replay.Frames; }

}  // namespace Services::Replay
