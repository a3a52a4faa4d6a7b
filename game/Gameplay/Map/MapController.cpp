// The map's start-up, its per-frame production, the recount of units per race with the winner
// check, and the requests of the player and the bot.
#include "Gameplay/Map/MapController.h"

#include "Gameplay/Map/NodeLabelLayout.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <algorithm>
#include <stdexcept>

namespace Gameplay::Map {

using Core::RaceType;
using Core::WarriorLevel;

namespace {

// Records the clock makes room for at load: the level's busiest recorded moment, a quarter more,
// and a grow-in per node; at least a few waves on every node.
size_t ClockRoom(const Factories::UnitFactory& factory, size_t nodes) {
    // The multiplication comes before the division, so the quarter is not lost to integer
    // rounding. With 10 nodes, a peak of 100 gives 100 * 5 / 4 + 10 = 135 and the floor of 320
    // wins; a peak of 400 gives 510, which is used.
    return std::max(factory.PeakUnitsInFlight() * 5 / 4 + nodes, nodes * 32);
}

// The walk starts at the parent, so an object does not count as under itself: a node component
// sitting on the map's own object is refused too.
bool IsUnder(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
    for (const Engine::GameObject* o = object.Parent(); o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

// Every entry is checked before the member is assigned, so a throw leaves the former node list in
// place.
void MapController::SetNodes(std::vector<MapNode*> nodes) {
    for (const MapNode* node : nodes) {
        if (!node) throw std::invalid_argument("The map's node list holds an empty entry.");
        if (!IsUnder(node->GetGameObject(), GetGameObject()))
            throw std::invalid_argument("The map node '" + node->GetGameObject().Name() +
                                        "' is not under the map's object.");
    }
    _nodes = std::move(nodes);
}

void MapController::Init(const MapSettings& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
                         Factories::UnitFactory& unitFactory, Engine::Transform& uiParent,
                         Core::RaceType playerRaceTyp) {
    // These three members are filled before InitNodes because GetLocalUI reads the overlay
    // template, the parent and the camera from them, not from the arguments.
    _settings = settings;
    _uiParent = uiParent.GetGameObject();
    _mainCamera = Engine::Camera::Main();
    InitNodes(settings, levelNodeStatsSettings, unitFactory, playerRaceTyp);
    _pathManager.emplace(NodeRange(_nodes));
    // Set last: if any step above throws, OnUpdate keeps returning at once and no half-prepared
    // node produces.
    _isInit = true;
}

// The recount is subscribed last, so none runs while the map is being set up. From then on every
// change of a node reaches it first among the node's listeners, so the totals always hold every
// node as it is now.
void MapController::InitNodes(const MapSettings& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
                              Factories::UnitFactory& unitFactory, Core::RaceType playerRaceType) {
    _raceUnitTotals.emplace(_nodes.size());
    // The listener base is private, so the conversion has to be made here, inside the class;
    // emplace could not make it itself.
    _clock.emplace(static_cast<Rules::BattleClock::Listener&>(*this), GetGameObject());
    _clock->Reserve(ClockRoom(unitFactory, _nodes.size()), _nodes.size());
    std::vector<NodeUI*> overlays;
    overlays.reserve(_nodes.size());
    for (size_t index = 0; index < _nodes.size(); ++index) {
        MapNode& node = *_nodes[index];
        NodeUI& nodeUI = GetLocalUI(node, settings.NodeUISettings);
        overlays.push_back(&nodeUI);
        // The signals, the clock and the shares go in before Init: the node's Init throws without
        // a clock, and placing the first standing unit already starts a grow-in on it.
        node.SetTransferSignals(_transferSignals);
        node.SetBattleClock(*_clock);
        node.SetSendShares(_sendShares);
        node.Init(settings.NodeSettings, levelNodeStatsSettings, unitFactory, nodeUI, playerRaceType,
                  static_cast<int>(index));
        if (node.MyOwner() != Core::RaceType::NONE) node.AddStartUnits(settings.StartUnitCount);
        // Entered by hand, after the starting units, because the recount is not subscribed yet.
        // CalculateUnitsAmount later compares the node's owner with the one stored here to tell
        // whether it changed hands.
        _raceUnitTotals->Set(index, node.MyOwner(), node.UnitCount());
        // The index is captured by value, since the loop variable moves on while the subscription
        // stays.
        node.ChangeUnitCountEvent().Add(this, [this, index] { CalculateUnitsAmount(index); });
    }
    // Runs after the loop because the arrangement needs the overlays of all nodes together.
    NodeLabelLayout::Arrange(overlays);
}

NodeUI& MapController::GetLocalUI(const MapNode& node, const std::vector<MapSettings::NodeUIConfig>& uiSettings) {
    if (!_settings.NodeUIPrefab) throw std::invalid_argument("The map settings hold no node overlay template.");
    Engine::GameObject& overlay = Engine::Instantiate(_settings.NodeUIPrefab, _uiParent.Get());
    NodeUI* nodeUI = overlay.GetComponent<NodeUI>();
    if (!nodeUI) throw std::invalid_argument("The node overlay template builds no NodeUI.");
    nodeUI->Init(uiSettings, _mainCamera.Get());
    nodeUI->FollowPoint(node.MyPosition());
    return *nodeUI;
}

// A unit joining its target comes from the node its hop started at, which the target turns to.
void MapController::OnLanded(const Rules::Flight& flight) {
    if (flight.JoinsTarget) {
        // Raised before AddUnit, because the arrival can change the owner, trigger the recount and
        // even decide the level; listeners still see the node as it was before the unit came in.
        _transferSignals->UnitLanding.Invoke(flight.To, flight.Race, flight.Level);
        _nodes[static_cast<size_t>(flight.To)]->AddUnit(flight.Race, flight.Level,
                                                        &_nodes[static_cast<size_t>(flight.From)]->MyTransform());
    }
    // A flight may carry no figure; its unit is counted all the same. The figure is given back
    // last, after the arrival has been dealt with.
    if (flight.Figure) flight.Figure->Reclaim(false);
}

void MapController::OnGrownIn(const Rules::GrowIn& growIn) {
    _nodes[static_cast<size_t>(growIn.Node)]->OnFigureGrownIn(growIn.AnnouncesUpgrade);
}

void MapController::OnUpdate() {
    // Only production stops here once there is a winner. Landings come through OnLanded, which has
    // no such check, so nodes can still change hands afterwards.
    if (!_isInit || _isWinnerExist) return;
    for (MapNode* node : _nodes) node->OnUpdate();
}

void MapController::CalculateUnitsAmount(size_t changedIndex) {
    const MapNode& changed = *_nodes[changedIndex];
    // Read before Set overwrites the entry; afterwards the change of owner could no longer be
    // seen.
    const Core::RaceType formerOwner = _raceUnitTotals->OwnerOf(changedIndex);
    _raceUnitTotals->Set(changedIndex, changed.MyOwner(), changed.UnitCount());
    if (formerOwner != changed.MyOwner()) _nodeTakenEvent.Invoke(static_cast<int>(changedIndex), changed.MyOwner());
    RaceUnitTotals::Totals totals;
    // Get returns how many entries it filled, and only those are read. If nodes of one race hold
    // 10 and 5 units and another race's node holds 8, two events go out, with 15 and 8.
    const size_t races = _raceUnitTotals->Get(totals);
    for (size_t i = 0; i < races; ++i) {
        Services::Events::ChangeUnitsNumberEvent event;
        event.Type = totals[i].Race;
        event.Amount = totals[i].Amount;
        Services::Events::EventBus<Services::Events::ChangeUnitsNumberEvent>::RaiseRegistrationInfo(event);
    }
    // Checked after the events, so listeners have the final totals before the winner is named. A
    // count of 0, with no node owned, decides nothing.
    if (races == 1) DecideWinner(totals[0].Race);
}

void MapController::DecideWinner(Core::RaceType winner) {
    if (_isWinnerExist) return;
    // Set before anything is stopped or raised, so a recount or a listener that calls back into
    // DecideWinner returns at the check above and the winner is announced once.
    _isWinnerExist = true;
    // The level is decided: no transfer launches another wave (units in the air still land).
    for (MapNode* node : _nodes) node->StopAllMovingProcess();
    _setWinnerEvent.Invoke(winner);
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    Engine::Async::Start(ShowWinnerAsync(_cts->Token()), *this);
}

Engine::Task MapController::ShowWinnerAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(DELAY_BEFORE_SHOW_WINNER);
    // The token is looked at only after the delay has run out; a Clear during the wait therefore
    // means that the poses are skipped, not that the wait ends early.
    if (token.IsCancellationRequested()) co_return;
    for (MapNode* node : _nodes) node->ShowWin();
}

void MapController::Clear() {
    for (MapNode* node : _nodes) node->StopAllMovingProcess();
    // No source exists until a winner is decided, and the reset below makes a second Clear stop
    // here.
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

// --- requests ---

// The reason is read before the upgrade is tried, from the statistics the upgrade itself obeys; a
// node of another map can only say that it did not rise.
Core::UpgradeRefusal MapController::TryUpgradeNode(INode* node, Core::RaceType initiatorRace) {
    if (!node || node->MyOwner() != initiatorRace) return Core::UpgradeRefusal::NOT_OWN_NODE;
    // A negative index turns into a huge unsigned number and fails the bounds test. The pointer
    // comparison then rules out a node of another map that has the same index.
    const auto index = static_cast<size_t>(node->Index());
    const bool onThisMap = index < _nodes.size() && static_cast<INode*>(_nodes[index]) == node;
    const Core::UpgradeRefusal reason =
        onThisMap ? _nodes[index]->Stats().CheckUpgrade() : Core::UpgradeRefusal::TOO_FEW_UNITS;
    // INode::TryUpgrade returns nothing, so success is read from the level before and after the
    // call.
    const Core::WarriorLevel levelBefore = node->MyLevel();
    node->TryUpgrade();
    // Raised for every attempt on an own node, even one that is refused; _upgradeStartedEvent
    // follows only when the level really rose.
    _upgradeUnitEvent.Invoke();
    if (node->MyLevel() == levelBefore)
        return reason == Core::UpgradeRefusal::NONE ? Core::UpgradeRefusal::TOO_FEW_UNITS : reason;
    _upgradeStartedEvent.Invoke();
    return Core::UpgradeRefusal::NONE;
}

bool MapController::IsNeighbour(const INode& from, const INode& to) {
    const NodeRange neighbours = from.Neighbours();
    // Nodes are compared by address, so this asks for the very same object, not for an equal index
    // or owner.
    return std::any_of(neighbours.begin(), neighbours.end(), [&to](const INode& n) { return &n == &to; });
}

Core::SendRefusal MapController::CheckSenderState(const INode& from) const {
    // The order decides which reason the caller gets: a node at BASE that is also short of units
    // and cooling down reports BASE_LEVEL.
    if (from.MyLevel() == Core::WarriorLevel::BASE) return Core::SendRefusal::BASE_LEVEL;
    if (from.UnitCount() < _settings.TransferSettings.MinAmountInNode) return Core::SendRefusal::TOO_FEW_UNITS;
    if (!from.IsRestored()) return Core::SendRefusal::COOLING_DOWN;
    return Core::SendRefusal::NONE;
}

Core::SendRefusal MapController::CheckSender(const INode& from, Core::RaceType initiatorRace) const {
    return from.MyOwner() == initiatorRace ? CheckSenderState(from) : Core::SendRefusal::NOT_OWN_NODE;
}

Core::SendRefusal MapController::PlanSend(const INode& from, const INode& to) {
    if (const Core::SendRefusal refusal = CheckSenderState(from); refusal != Core::SendRefusal::NONE) return refusal;
    if (&from == &to) return Core::SendRefusal::TARGET_IS_SOURCE;
    if (IsNeighbour(from, to)) return Core::SendRefusal::NONE;
    // The search runs only for a distant target and is the only step that rewrites _path. For a
    // neighbour _path keeps whatever an earlier call left there.
    return TryGetPath(from, to, _path) ? Core::SendRefusal::NONE : Core::SendRefusal::NO_PATH;
}

Core::SendRefusal MapController::CheckSend(const INode& from, const INode& to, Core::RaceType initiatorRace) {
    return from.MyOwner() == initiatorRace ? PlanSend(from, to) : Core::SendRefusal::NOT_OWN_NODE;
}

Core::SendRefusal MapController::TryMoveUnitsToNode(INode& from, INode& to) {
    // The sender's owner is not checked here; callers do that themselves or ask CheckSend first.
    if (const Core::SendRefusal refusal = PlanSend(from, to); refusal != Core::SendRefusal::NONE) return refusal;
    const auto& moveSettings = _settings.TransferSettings.MoveSettings;
    // PlanSend answers NONE for both kinds of target, so the kind is asked again. Only past this
    // branch does _path hold the route to `to`.
    if (IsNeighbour(from, to)) {
        from.MoveUnitsToNode(to, moveSettings);
        _moveUnitsEvent.Invoke();
        return Core::SendRefusal::NONE;
    }
    from.MoveUnitsAlongPath(_path, moveSettings);
    _moveGroupUnitsEvent.Invoke();
    return Core::SendRefusal::NONE;
}

int MapController::SendAmount(const INode& from) const {
    const auto index = static_cast<size_t>(from.Index());
    return index < _nodes.size() && static_cast<const INode*>(_nodes[index]) == &from ? _nodes[index]->SendAmount() : 0;
}

int MapController::SendAmount(const INode& from, SendShare share) const {
    const auto index = static_cast<size_t>(from.Index());
    const bool onThisMap = index < _nodes.size() && static_cast<const INode*>(_nodes[index]) == &from;
    return onThisMap ? _nodes[index]->SendAmountAt(ShareFraction(share)) : 0;
}

SendShare MapController::SendShareOf(Core::RaceType race) const {
    return _sendShares->Of(race).value_or(NearestShare(_settings.NodeSettings.NumberUnitsMovedMultiplier));
}

float MapController::TransferSeconds(int amount, int hops) const {
    return MapNode::TransferSeconds(amount, hops, _settings.TransferSettings.MoveSettings);
}

bool MapController::TryGetPath(const INode& from, const INode& to, std::vector<INode*>& path) {
    // Cleared first, so a call made before Init leaves an empty list and not the route of an
    // earlier call.
    path.clear();
    return _pathManager && _pathManager->TryGetPath(from, to, path);
}

void MapController::FewestHopsTo(const INode& target, Core::RaceType race, std::vector<int>& hops) {
    if (_pathManager) return _pathManager->FewestHopsTo(target, race, hops);
    hops.assign(_nodes.size(), Pathfinding::PathManager::UNREACHABLE);
}

void MapController::TryShowNode(INode& selectedNode, Core::RaceType targetRace) {
    const NodeRange neighbours = selectedNode.Neighbours();
    // A node qualifies when the race owns it or owns at least one of its neighbours; otherwise it
    // is left untinted.
    const bool bordersOwn = std::any_of(neighbours.begin(), neighbours.end(),
                                        [targetRace](const INode& n) { return n.MyOwner() == targetRace; });
    if (selectedNode.MyOwner() != targetRace && !bordersOwn) return;
    selectedNode.ChangeColor(GetHighlightColors(), _settings.HighlightColor.Duration);
}

void MapController::ShowNeighbourNodes(INode& selectedNode, Core::RaceType initiatorRace) {
    if (selectedNode.MyOwner() != initiatorRace) return;
    for (INode& neighbour : selectedNode.Neighbours())
        neighbour.ChangeColor(GetHighlightColors(), _settings.HighlightColor.Duration);
}

void MapController::HideNeighbourNodes() {
    // No record is kept of which nodes were tinted, so every node is sent back to its main colour.
    for (MapNode* node : _nodes) node->ResetColorToDefault(_settings.HighlightColor.Duration);
}

void MapController::ResetHighlightNodes() {
    for (MapNode* node : _nodes) {
        node->ResetColorToDefault(_settings.HighlightColor.Duration);
        node->EnableHighlight(false);
    }
}

ColorPair MapController::GetHighlightColors() const {
    return {_settings.HighlightColor.SelectedAlbedoColor, _settings.HighlightColor.SelectedEmissionColor};
}

int MapController::GetUnitsCount(Core::RaceType targetRace) const {
    int total = 0;
    // Counts the nodes as they stand now, without the stored totals; units still in the air are
    // not included.
    for (const INode& node : GetNodes(targetRace)) total += node.UnitCount();
    return total;
}

NodeRange MapController::GetNodes(Core::RaceType targetRace) const { return NodeRange(_nodes).OwnedBy(targetRace); }

}  // namespace Gameplay::Map
