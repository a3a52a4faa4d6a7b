#pragma once
// Plays a program's actions for one race as that race's own gestures: a send is a drag that
// presses on the first source, moves over each further source and the target one frame apart
// and releases on the target; an upgrade is a double tap. The records go to a player controller
// of the race's own, the one a finger would drive, so every rule and refusal of the player's
// gestures holds. One record a frame; after a release the hand waits the frames the controller
// takes to send from each source in turn, so every outcome of an action is in before the next
// one starts, and a press on the node pressed last waits out the double tap's time limit, so a
// send never reads as an upgrade.
//
// What each action came to is kept for the next state line: a source that is not the race's,
// or the target itself, is refused before the drag (NOT_OWN_NODE, TARGET_IS_SOURCE); the map's
// own refusals come from the controller's GestureRefusedEvent; a source that neither sent nor
// was refused (taken by another race during the drag) counts as NOT_OWN_NODE.
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Services/Events/GameEvents.h"
#include "Simulation/Protocol/ProtocolAnswer.h"
#include "Simulation/Protocol/ProtocolBoard.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Simulation {

class ProtocolHand {
public:
    // The pause after a press before another press on the same node, beyond the double tap's limit.
    static constexpr double DOUBLE_TAP_CLEARANCE = 0.1;

    ProtocolHand(Gameplay::Map::MapController& map, Gameplay::Player::TouchInputHandler& input, Core::RaceType race,
                 Services::Data::GameSettings::PlayerControllerSettings settings);
    ~ProtocolHand();
    ProtocolHand(const ProtocolHand&) = delete;
    ProtocolHand& operator=(const ProtocolHand&) = delete;

    // Queues the actions of answer number `answer`.
    void Play(const std::vector<ProtocolAction>& actions, int answer);
    bool IsIdle() const { return _queue.empty() && _records.empty() && _waitFrames == 0 && !_current; }
    // One frame of play at game time `now`.
    void Step(double now);
    // What the actions played since the last call came to.
    std::vector<ProtocolRefusal> TakeRefusals();

private:
    struct Queued {
        ProtocolAction Action;
        int Answer;
        int Index;
    };
    struct Record {
        Gameplay::Player::EInputState State;
        glm::vec3 Point;
    };

    bool Begin(const Queued& queued, double now);
    void BeginSend(const ProtocolSend& send);
    void BeginUpgrade(int node);
    void Finish();
    void Refuse(int node, int target, Core::SendRefusal send, Core::UpgradeRefusal upgrade);
    bool IsOwn(int node) const;
    glm::vec3 ScreenPoint(int node) const;
    void OnRefused(const Services::Events::GestureRefusedEvent& refused);

    Engine::Ref<Gameplay::Map::MapController> _map;
    Core::RaceType _race;
    double _doubleTapWait;
    std::unique_ptr<Gameplay::Player::PlayerController> _controller;
    std::deque<Queued> _queue;
    std::deque<Record> _records;  // of the gesture in progress
    int _waitFrames = 0;          // after its release
    std::optional<Queued> _current;
    int _currentFirstNode = -1;
    std::vector<int> _sources;  // the current send's sources that are still to send or be refused
    glm::vec3 _pressPoint{0.0f};
    int _lastPressNode = -1;
    double _lastPressTime = -1e9;
    std::vector<ProtocolRefusal> _refusals;
};

}  // namespace Simulation
