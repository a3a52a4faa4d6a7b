#pragma once
// Turns the touch records of the level's TouchInputHandler into orders for the map: pressing an
// own node selects it as a source, dragging over further own nodes gathers a group, releasing
// over any node sends units from every source to it (one source per frame), and tapping the same
// own node twice within DoubleClickDelay upgrades it. While the finger moves it lets the map tint
// the node under the finger, outlines the selection and asks for a MEDIUM haptic pulse whenever a
// node joins the selection. It sees the map only through IMapController and INode.
//
// Each press starts afresh: the node hovered last in an earlier gesture is forgotten, so a drag
// gathers every own node it moves onto. A press closed without a release (a cancelled touch)
// clears the selection and sends nothing, and a source taken by another race before its paced
// turn is skipped.
//
// A send or an upgrade the map refuses is told on the event bus (GestureRefusedEvent, with the
// map's reason), so that the player sees and hears why nothing happened; so is a press on a node
// that is not the player's (NOT_OWN_NODE), which selects nothing.
//
// A plain object owned by the level driver: Active() when play starts, Disable() when it stops,
// Clear() at clean-up. Its paced group moves are bound to its own lifetime, so none resumes after
// Clear() or after the controller is gone.
//
// The gesture in progress is readable (the sources, the node under the finger, the finger's
// point) so that the drag feedback can draw it; reading it changes nothing.
#include "Core/RaceType.h"
#include "Gameplay/Map/IMapController.h"
#include "Gameplay/Player/ControlledNodesCollection.h"
#include "Gameplay/Player/InputData.h"
#include "Gameplay/Player/NodePicker.h"
#include "Services/Data/GameSettings/PlayerControllerSettings.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Gameplay::Player {

class TouchInputHandler;

class PlayerController {
public:
    using INode = Map::INode;
    using PlayerControllerSettings = Services::Data::GameSettings::PlayerControllerSettings;

    // Takes the main camera now; `allNodes` are the map's nodes, for the touches that land beside
    // one. The controller starts inactive.
    PlayerController(TouchInputHandler& input, Map::IMapController& map, Map::NodeRange allNodes,
                     Core::RaceType raceType, PlayerControllerSettings settings);
    ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    // Starts listening to the touch handler; a second call does nothing.
    void Active();
    // Stops listening, resets the selection and highlights, and stops any paced group move.
    void Disable();
    // Stops every paced group move: sources not yet served send nothing.
    void Clear();

    Core::RaceType MyRace() const { return _myRaceType; }
    // Raised whenever the player takes hold of an own node: the first of a gesture and each one
    // a drag gathers into its group.
    Engine::Signal<>& SelectNodeEvent() { return _selectNodeEvent; }

    // --- the gesture in progress, for its feedback ---
    // The sources gathered so far, in the order they joined; empty between gestures.
    const std::vector<Engine::Ref<INode>>& SelectedNodes() const { return _controlledNodes.SelectedNodes(); }
    // The node the finger means at its last published point, or null over empty ground.
    INode* NodeUnderFinger() const { return _nodeUnderFinger.Get(); }
    // The finger's last published screen point (logical pixels).
    glm::vec3 FingerPoint() const { return _fingerPoint; }

    void OnInputHandler(const InputData& data);

private:
    void ResetSelection();
    void SelectFirstNode(const glm::vec3& startPoint);
    void SelectDestinationNode(const glm::vec3& endPoint);
    void TryMoveUnits(const glm::vec3& endPoint);
    Engine::Task MoveUnitsAsync(Engine::Ref<INode> node, Engine::CancellationToken token);
    void HighlightSelectedNode();
    void TryShowNode(INode& node);
    bool IsMyRaceNode(Core::RaceType race) const { return race == _myRaceType; }
    // The touch pulse and SelectNodeEvent.
    void OnNodeSelected();
    // Which refused sends the player is told of, through GestureRefusedEvent.
    static bool IsAnswered(Core::SendRefusal refusal);
    static void RaiseRefusal(const Services::Events::GestureRefusedEvent& evt);
    // Remembers the point and the node it means as where the finger is.
    void FollowFinger(const glm::vec3& screenPoint, INode* node);
    void Unsubscribe();

    PlayerControllerSettings _settings;
    Engine::Ref<TouchInputHandler> _input;
    Map::IMapController& _map;
    Core::RaceType _myRaceType;
    NodePicker _picker;
    ControlledNodesCollection _controlledNodes;
    float _lastClickTime = 0.0f;
    bool _isActivate = false;
    Engine::Signal<> _selectNodeEvent;
    std::optional<Engine::CancellationTokenSource> _cts;
    Engine::Lifetime _moves;  // owner of the paced group moves
    Engine::Ref<INode> _nodeUnderFinger;
    glm::vec3 _fingerPoint{0.0f};
};

}  // namespace Gameplay::Player
