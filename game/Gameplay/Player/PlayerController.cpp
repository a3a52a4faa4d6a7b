// Selection, hover, group sends and double-tap upgrades of the player.
#include "Gameplay/Player/PlayerController.h"

#include "Gameplay/Player/TouchInputHandler.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/TaskVector.h"
#include "engine/core/Time.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Gameplay::Player {

PlayerController::PlayerController(TouchInputHandler& input, Map::IMapController& map, Map::NodeRange allNodes,
                                   Core::RaceType raceType, PlayerControllerSettings settings)
    : _settings(settings),
      _input(input),
      _map(map),
      _myRaceType(raceType),
      _picker(Engine::Camera::Main(), allNodes, settings.RayDistance) {}

// The subscription holds a pointer to this controller, so it has to go before the object does.
PlayerController::~PlayerController() {
    Unsubscribe();
    _moves.End();
}

void PlayerController::Active() {
    if (_isActivate || !_input) return;
    _input->TouchInputEvent().Add(this, &PlayerController::OnInputHandler);
    _isActivate = true;
}

void PlayerController::Disable() {
    if (!_isActivate) return;
    // Unsubscribing comes first, so no further touch record can start a selection or a send once
    // the state below is cleared.
    Unsubscribe();
    ResetSelection();
    Clear();
}

void PlayerController::Clear() {
    if (_cts) {
        _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    // Moves started by earlier gestures hold sources of their own; they stop too.
    _moves.End();
    // TryMoveUnits starts its tasks on this same lifetime, so it is renewed for gestures made
    // after a Clear().
    _moves.Renew();
}

void PlayerController::Unsubscribe() {
    // The handler is held by Ref and may be gone before the controller; the flag is dropped either
    // way.
    if (_isActivate && _input) _input->TouchInputEvent().Remove(this, &PlayerController::OnInputHandler);
    _isActivate = false;
}

void PlayerController::OnInputHandler(const InputData& data) {
    switch (data.State) {
    case EInputState::Start:
        _controlledNodes.ForgetDestinationNode();
        SelectFirstNode(data.StartPoint);
        break;
    case EInputState::Continue: SelectDestinationNode(data.EndPoint); break;
    case EInputState::End:
        // The send has to precede the reset: MoveUnitsAsync takes its copy of the sources from the
        // selection that ResetSelection empties.
        if (!data.IsEndWithoutRelease()) TryMoveUnits(data.EndPoint);
        ResetSelection();
        break;
    case EInputState::None: break;
    }
}

void PlayerController::ResetSelection() {
    _map.ResetHighlightNodes();
    _controlledNodes.Reset();
}

void PlayerController::SelectFirstNode(const glm::vec3& startPoint) {
    INode* node = _picker.PickOwn(glm::vec2(startPoint), _myRaceType);
    // Done before the early returns, so the drag feedback also follows a finger over empty ground
    // or a foreign node.
    FollowFinger(startPoint, node);
    if (!node) return;
    if (!IsMyRaceNode(node->MyOwner())) {
        RaiseRefusal({node->Index(), -1, Core::SendRefusal::NOT_OWN_NODE, Core::UpgradeRefusal::NONE});
        return;
    }
    const float now = Engine::Time::Now();
    // With a delay of 0.3 s, presses on one own node at 10.0 and 10.2 give 0.2 and ask for an
    // upgrade. Each press on an own node restarts the clock, so a third at 10.4 is measured
    // against the second and asks again. A press on another own node in between breaks the pair,
    // because PreviousSelectedNode then differs.
    const float elapsed = now - _lastClickTime;
    _lastClickTime = now;
    if (_controlledNodes.IsPreviousSelectedNode(node) && elapsed <= _settings.DoubleClickDelay) {
        const Core::UpgradeRefusal refusal = _map.TryUpgradeNode(node, _myRaceType);
        if (refusal != Core::UpgradeRefusal::NONE) RaiseRefusal({node->Index(), -1, Core::SendRefusal::NONE, refusal});
    }
    // A double tap goes on to select the node as well, whether or not the upgrade was refused, so
    // the same press can still turn into a drag that sends units.
    node->EnableHighlight(true);
    _controlledNodes.Add(*node);
    _controlledNodes.PreviousSelectedNode = *node;
    OnNodeSelected();
}

void PlayerController::SelectDestinationNode(const glm::vec3& endPoint) {
    INode* node = _picker.PickAny(glm::vec2(endPoint));
    FollowFinger(endPoint, node);
    // Over empty ground the last destination is kept along with its outline, so sliding off a node
    // and back onto it is not a new hover.
    if (!node || node == _controlledNodes.PreviousDestinationNode()) return;
    if (INode* previous = _controlledNodes.PreviousDestinationNode()) previous->EnableHighlight(false);
    _controlledNodes.SetDestinationNode(*node);
    TryShowNode(*node);
    HighlightSelectedNode();
    // A drag that began on empty ground or a foreign node has no source, so it shows nodes as it
    // passes but gathers none.
    if (!_controlledNodes.IsSelectedNodeExist() || _controlledNodes.IsNodeOnList(node)) return;
    if (!IsMyRaceNode(node->MyOwner())) return;
    _controlledNodes.Add(*node);
    // The outline is worked out again because the selection has grown. Going from source A to own
    // node B, the first pass sees one source and outlines B; after the Add there are two, so A is
    // outlined and B, as the destination, is not.
    HighlightSelectedNode();
    OnNodeSelected();
}

void PlayerController::TryMoveUnits(const glm::vec3& endPoint) {
    INode* node = _picker.PickAny(glm::vec2(endPoint));
    // The destination is set only by a Continue record, so a press released without any move sends
    // nothing, even if the release picks a node.
    if (!node || !_controlledNodes.IsDestinationNodeExist()) return;
    _cts.emplace();
    Engine::Async::Start(MoveUnitsAsync(Engine::Ref<INode>(node), _cts->Token()), _moves);
}

// The node and token are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments would dangle after the first wait.
Engine::Task PlayerController::MoveUnitsAsync(Engine::Ref<INode> node, Engine::CancellationToken token) {
    const std::vector<Engine::Ref<INode>>& selected = _controlledNodes.SelectedNodes();
    // A copy is needed because the selection is emptied at the end of the gesture, while this loop
    // may still be waiting between frames.
    const auto sources = Engine::MakeTaskVector<Engine::Ref<INode>>(selected.begin(), selected.end());
    for (const Engine::Ref<INode>& source : sources) {
        // A source taken by another race since the press sends nothing: its units are no longer ours.
        if (!source || !node || source == node || !IsMyRaceNode(source->MyOwner())) continue;
        const Core::SendRefusal refusal = _map.TryMoveUnitsToNode(*source, *node);
        if (IsAnswered(refusal)) RaiseRefusal({source->Index(), node->Index(), refusal, Core::UpgradeRefusal::NONE});
        co_await Engine::NextFrame();
        // Clear() may have run during the wait, so the token is read before the next source is
        // asked to send.
        if (token.IsCancellationRequested()) co_return;
    }
}

void PlayerController::HighlightSelectedNode() {
    const std::vector<Engine::Ref<INode>>& selected = _controlledNodes.SelectedNodes();
    INode* destination = _controlledNodes.PreviousDestinationNode();
    // With fewer than two sources only the destination is outlined; a group outlines its sources
    // and leaves out the one under the finger.
    if (selected.size() < 2) {
        if (destination) destination->EnableHighlight(true);
        return;
    }
    for (const Engine::Ref<INode>& node : selected)
        if (node) node->EnableHighlight(node.Get() != destination);
}

void PlayerController::TryShowNode(INode& node) {
    // The tint left by the previously hovered node is removed first, so that only the new node's
    // remains.
    _map.HideNeighbourNodes();
    _map.TryShowNode(node, _myRaceType);
}

// A release over the source itself is a tap, not a refused send; a source that is no longer the
// player's is skipped before it is asked.
bool PlayerController::IsAnswered(Core::SendRefusal refusal) {
    return refusal != Core::SendRefusal::NONE && refusal != Core::SendRefusal::TARGET_IS_SOURCE &&
           refusal != Core::SendRefusal::NOT_OWN_NODE;
}

void PlayerController::RaiseRefusal(const Services::Events::GestureRefusedEvent& evt) {
    Services::Events::EventBus<Services::Events::GestureRefusedEvent>::RaiseRegistrationInfo(evt);
}

void PlayerController::OnNodeSelected() {
    Services::Events::EventBus<Services::Events::PlayVibroEvent>::RaiseRegistrationInfo(
        {Services::Events::VibrationType::MEDIUM});
    _selectNodeEvent.Invoke();
}

void PlayerController::FollowFinger(const glm::vec3& screenPoint, INode* node) {
    // Only Start and Continue records reach this, so after a release both values stay as the last
    // of those left them.
    _fingerPoint = screenPoint;
    _nodeUnderFinger = node;
}

}  // namespace Gameplay::Player
