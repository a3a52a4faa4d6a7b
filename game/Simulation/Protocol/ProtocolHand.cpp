// The gestures of a program's actions, one touch record a frame.
#include "Simulation/Protocol/ProtocolHand.h"

#include "Services/Events/EventBus.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Simulation {

using Core::SendRefusal;
using Core::UpgradeRefusal;
using Gameplay::Player::EInputState;
using Services::Events::EventBus;
using Services::Events::GestureRefusedEvent;

// Turns queued actions into touch records and feeds them to a player controller, at most one a
// frame. Play fills the queue; Step plays out the records, then the wait frames, then closes the
// finished action and begins the next, so a single action is in progress at a time. Meanwhile two
// callbacks thin the list of open sources: the map's transfer event takes out one that sent, the
// refusal event one that was refused. What is left at the end is refused by Finish, and refusals
// pile up until TakeRefusals collects them.
ProtocolHand::ProtocolHand(Gameplay::Map::MapController& map, Gameplay::Player::TouchInputHandler& input,
                           Core::RaceType race, Services::Data::GameSettings::PlayerControllerSettings settings)
    : _map(map),
      _race(race),
      _doubleTapWait(settings.DoubleClickDelay + DOUBLE_TAP_CLEARANCE),
      _controller(std::make_unique<Gameplay::Player::PlayerController>(input, map, Gameplay::Map::NodeRange(map.Nodes()),
                                                                       race, settings)) {
    EventBus<GestureRefusedEvent>::AddListener(this, &ProtocolHand::OnRefused);
    // Registered under `this` so that the destructor can take it off again; a transfer by another
    // race leaves the open sources alone.
    map.TransferStarted().Add(this, [this](int sender, Core::RaceType race, int) {
        if (race == _race) std::erase(_sources, sender);
    });
}

ProtocolHand::~ProtocolHand() {
    EventBus<GestureRefusedEvent>::RemoveListener(this, &ProtocolHand::OnRefused);
    // The callback holds a bare `this`, so it must not stay on a map that outlives the hand.
    if (_map) _map->TransferStarted().RemoveAllOf(this);
}

void ProtocolHand::Play(const std::vector<ProtocolAction>& actions, int answer) {
    // The index within its own answer travels with the action, so a refusal can be matched to the
    // exact action that caused it.
    for (size_t i = 0; i < actions.size(); ++i) _queue.push_back({actions[i], answer, static_cast<int>(i)});
}

// The exchange leaves an empty list behind, so no refusal is handed out twice.
std::vector<ProtocolRefusal> ProtocolHand::TakeRefusals() { return std::exchange(_refusals, {}); }

bool ProtocolHand::IsOwn(int node) const { return _map->Nodes()[static_cast<size_t>(node)]->MyOwner() == _race; }

glm::vec3 ProtocolHand::ScreenPoint(int node) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(_map->Nodes()[static_cast<size_t>(node)]->MyPosition());
    return {screen.x, screen.y, 0.0f};
}

void ProtocolHand::Step(double now) {
    if (!_map) return;
    if (!_records.empty()) {
        const Record record = _records.front();
        _records.pop_front();
        Gameplay::Player::InputData data;
        data.State = record.State;
        // A press fixes the start point for the records after it, up to the next press. Both taps
        // of an upgrade pass here, so the double tap limit is counted from the second one.
        if (record.State == EInputState::Start) {
            _pressPoint = record.Point;
            _lastPressNode = _currentFirstNode;
            _lastPressTime = now;
        }
        data.StartPoint = _pressPoint;
        data.EndPoint = record.Point;
        _controller->OnInputHandler(data);
        return;
    }
    // With three sources the gesture is five records (press, two moves, target, release) and two
    // wait frames; the eighth Step finishes it and may begin the next action.
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    // Comes before the test for an empty queue, or the last action would never be closed and
    // IsIdle would stay false.
    if (_current) Finish();
    if (_queue.empty()) return;
    // Begin changes nothing when it returns false, so the action simply stays at the front of the
    // queue.
    if (!Begin(_queue.front(), now)) return;
    _queue.pop_front();
    // The press goes out in the frame that begins the action. The inner call plays that one record
    // and returns, so it goes no deeper. An action left without records is closed by the next
    // Step.
    if (!_records.empty()) Step(now);
}

// Starts the gesture of `queued`, refusing what cannot be in it, unless its first press would
// make a double tap of the last press (then it waits, and is asked again next frame).
bool ProtocolHand::Begin(const Queued& queued, double now) {
    std::vector<int> sources;
    int first = -1;
    if (const auto* send = std::get_if<ProtocolSend>(&queued.Action)) {
        // Keeps the first mention of each own source, in order: from 3, 5, 3 to 7, with 5 held by
        // another race, only 3 remains.
        for (int source : send->From)
            if (source != send->To && IsOwn(source) &&
                std::find(sources.begin(), sources.end(), source) == sources.end())
                sources.push_back(source);
        if (!sources.empty()) first = sources.front();
    } else {
        const int node = std::get<ProtocolUpgrade>(queued.Action).Node;
        if (IsOwn(node)) first = node;
    }
    // With a wait of 0.4, a press at 10.0 holds back another on that node until the time is past
    // 10.4. An action without a usable node has -1 here and never waits.
    if (first >= 0 && first == _lastPressNode && now - _lastPressTime <= _doubleTapWait) return false;
    // Must be set before the refusals below, since Refuse reads the answer number and index from
    // it.
    _current = queued;
    _currentFirstNode = first;
    if (const auto* send = std::get_if<ProtocolSend>(&queued.Action)) {
        // Goes over the full list again to refuse what the filter dropped; a repeated own source
        // is dropped without a refusal. The target test comes first, so a target that is also
        // foreign counts as TARGET_IS_SOURCE.
        for (int source : send->From) {
            if (source == send->To)
                Refuse(source, send->To, SendRefusal::TARGET_IS_SOURCE, UpgradeRefusal::NONE);
            else if (!IsOwn(source))
                Refuse(source, send->To, SendRefusal::NOT_OWN_NODE, UpgradeRefusal::NONE);
        }
        BeginSend(ProtocolSend{sources, send->To, send->Share});
    } else {
        const int node = std::get<ProtocolUpgrade>(queued.Action).Node;
        if (first < 0)
            Refuse(node, -1, SendRefusal::NONE, UpgradeRefusal::NOT_OWN_NODE);
        else
            BeginUpgrade(node);
    }
    return true;
}

void ProtocolHand::BeginSend(const ProtocolSend& send) {
    // Set before the test for sources, so the share takes effect even when no source is left to
    // send.
    if (send.Share && _map) _map->SetSendShare(_race, *send.Share);
    _sources = send.From;
    if (_sources.empty()) return;
    _records.push_back({EInputState::Start, ScreenPoint(_sources.front())});
    for (size_t i = 1; i < _sources.size(); ++i) _records.push_back({EInputState::Continue, ScreenPoint(_sources[i])});
    _records.push_back({EInputState::Continue, ScreenPoint(send.To)});
    _records.push_back({EInputState::End, ScreenPoint(send.To)});
    // The controller sends from the first source on the release, then from one more each frame.
    _waitFrames = static_cast<int>(_sources.size()) - 1;
}

void ProtocolHand::BeginUpgrade(int node) {
    // Taken once for both taps, so a camera that moves between them cannot pull the taps apart.
    const glm::vec3 point = ScreenPoint(node);
    for (int tap = 0; tap < 2; ++tap) {
        _records.push_back({EInputState::Start, point});
        _records.push_back({EInputState::End, point});
    }
}

// Every source of a finished send either sent or was refused; one that did neither was no longer
// the race's when its turn came.
void ProtocolHand::Finish() {
    if (const auto* send = std::get_if<ProtocolSend>(&_current->Action))
        for (int source : _sources) Refuse(source, send->To, SendRefusal::NOT_OWN_NODE, UpgradeRefusal::NONE);
    _sources.clear();
    // Reset last, because the refusals above still read it.
    _current.reset();
}

void ProtocolHand::Refuse(int node, int target, SendRefusal send, UpgradeRefusal upgrade) {
    _refusals.push_back({_current->Answer, _current->Index, node, target, send, upgrade});
}

// The controller's answer to the gesture in progress.
void ProtocolHand::OnRefused(const GestureRefusedEvent& refused) {
    if (!_current) return;
    if (const auto* send = std::get_if<ProtocolSend>(&_current->Action)) {
        const auto source = std::find(_sources.begin(), _sources.end(), refused.NodeIndex);
        // The event comes over a shared bus, so it counts only if it names this send's target and
        // a source still open.
        if (refused.SendReason == SendRefusal::NONE || refused.TargetIndex != send->To || source == _sources.end())
            return;
        // Taken off the list so that Finish does not refuse it a second time.
        _sources.erase(source);
        Refuse(refused.NodeIndex, send->To, refused.SendReason, UpgradeRefusal::NONE);
    } else if (refused.UpgradeReason != UpgradeRefusal::NONE &&
               refused.NodeIndex == std::get<ProtocolUpgrade>(_current->Action).Node) {
        Refuse(refused.NodeIndex, -1, SendRefusal::NONE, refused.UpgradeReason);
    }
}

}  // namespace Simulation
