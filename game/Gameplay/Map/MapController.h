#pragma once
// The map of a level: its node array, the node overlays, the path finder, the per-frame unit
// production, the count of units per race and the detection of the winner. The player controller
// and the bot reach the map only through IMapController; the tutorial hears of sends and upgrades
// through IMapControllerInfo; the level driver initialises it, calls OnUpdate every frame, listens
// to SetWinnerEvent and clears it when the level ends.
//
// The winner is the only race that still owns nodes, NEUTRAL counted as a race and NONE not: a
// level is won only once the winning race also holds every neutral node. The level driver may
// also decide the level for the opponent when the player is out of the game (DecideWinner). It is
// declared once, and then every transfer in progress stops launching; DELAY_BEFORE_SHOW_WINNER
// seconds later every node shows its win pose, unless Clear came first.
//
// Hooks for the level's statistics and for tools (the scenario runner), free when nobody
// subscribes:
//   TransferStarted(senderIndex, race, units)      - a send took its units off the sender;
//   NodeTakenEvent(nodeIndex, newOwner)            - a node changed hands, before the recount;
//   UnitLaunched(fromIndex, toIndex, race, level) - a travelling unit put on its way, per hop;
//   UnitLanding(nodeIndex, race, level)            - just before a unit is handed to its target;
//     the map's clock (Rules::BattleClock) decides when, and the map hands the unit over;
//   Nodes()                                        - the nodes by index; each node's restore
//     events are on INode and its statistics events on INodeInfo (MapNode::Stats()).
#include "Core/RaceType.h"
#include "Core/SendRefusal.h"
#include "Gameplay/ColorPair.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Map/IMapController.h"
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Map/MapNode.h"
#include "Gameplay/Map/NodeRange.h"
#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/Map/Pathfinding/PathManager.h"
#include "Gameplay/Map/RaceUnitTotals.h"
#include "Gameplay/Map/SendShares.h"
#include "Gameplay/Map/TransferSignals.h"
#include "Gameplay/Rules/BattleClock.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"

#include <memory>
#include <optional>
#include <vector>

namespace Gameplay::Map {

class MapController final : public Engine::Component,
                            public IMapController,
                            public IMapControllerInfo,
                            private Rules::BattleClock::Listener {
public:
    using MapSettings = Services::Data::GameSettings::MapSettings;
    using LevelNodeStatsSettings = Services::Data::GameSettings::LevelNodeStatsSettings;

    static constexpr float DELAY_BEFORE_SHOW_WINNER = 3.0f;

    // The node array the level lays out; a node's place in it becomes its Index. The nodes must
    // be objects under this component's object, so that they live exactly as long as the map.
    // Throws std::invalid_argument for a null node or one outside the map's object.
    void SetNodes(std::vector<MapNode*> nodes);

    // Makes one overlay per node under `uiParent` (from settings.NodeUIPrefab), initialises every
    // node, adds the starting units and builds the path finder.
    void Init(const MapSettings& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
              Factories::UnitFactory& unitFactory, Engine::Transform& uiParent, Core::RaceType playerRaceTyp);
    // Unit production of every node, until a winner exists.
    void OnUpdate();
    // Stops every node's transfers and development and the pending win pose.
    void Clear();

    // --- IMapController ---
    Core::UpgradeRefusal TryUpgradeNode(INode* node, Core::RaceType initiatorRace) override;
    Core::SendRefusal TryMoveUnitsToNode(INode& from, INode& to) override;
    void ShowNeighbourNodes(INode& selectedNode, Core::RaceType initiatorRace) override;
    void HideNeighbourNodes() override;
    void ResetHighlightNodes() override;
    void TryShowNode(INode& selectedNode, Core::RaceType targetRace) override;
    int GetUnitsCount(Core::RaceType targetRace) const override;
    NodeRange GetNodes(Core::RaceType targetRace) const override;

    // --- IMapControllerInfo ---
    Engine::Signal<>& MoveUnitsEvent() override { return _moveUnitsEvent; }
    Engine::Signal<>& UpgradeUnitEvent() override { return _upgradeUnitEvent; }
    Engine::Signal<>& UpgradeStartedEvent() override { return _upgradeStartedEvent; }
    Engine::Signal<>& MoveGroupUnitsEvent() override { return _moveGroupUnitsEvent; }

    // --- what a send would do, asked beforehand ---
    // Why a send from `from` to `to` that `initiatorRace` asks for would be refused, or NONE: the
    // decision TryMoveUnitsToNode makes, with the sender's owner checked as its callers check it.
    Core::SendRefusal CheckSend(const INode& from, const INode& to, Core::RaceType initiatorRace);
    // The part of that decision that depends on the sender alone.
    Core::SendRefusal CheckSender(const INode& from, Core::RaceType initiatorRace) const;
    // Whether `to` is one of `from`'s neighbours: a send between them goes straight, one hop.
    static bool IsNeighbour(const INode& from, const INode& to);
    // Units a send from `from` would take off it now (MapNode::SendAmount); 0 for a node that is
    // not on this map.
    int SendAmount(const INode& from) const;
    // Units a send from `from` would take at `share` (for a bot weighing the shares); 0 for a
    // node that is not on this map.
    int SendAmount(const INode& from, SendShare share) const;
    // Seconds from a send of `amount` units leaving to its last unit landing `hops` nodes away.
    float TransferSeconds(int amount, int hops) const;

    // --- the send share ---
    // From now on every send of `race` takes `share` of the sender's units.
    void SetSendShare(Core::RaceType race, SendShare share) { _sendShares->Set(race, share); }
    // The share `race` sends: its choice, or the one nearest the map's fraction.
    SendShare SendShareOf(Core::RaceType race) const;
    // Raised with the race and its share whenever a share is set.
    Engine::Signal<Core::RaceType, SendShare>& SendShareChangedEvent() { return _sendShares->Changed; }
    // The route a send to the distant `to` takes, as PathManager::TryGetPath; false before Init.
    bool TryGetPath(const INode& from, const INode& to, std::vector<INode*>& path);
    // For every node, the fewest hops from it to `target` through nodes of `race`, as
    // PathManager::FewestHopsTo; every node UNREACHABLE before Init.
    void FewestHopsTo(const INode& target, Core::RaceType race, std::vector<int>& hops);

    // Raised once, with the single race left owning nodes (or the race DecideWinner names).
    Engine::Signal<Core::RaceType>& SetWinnerEvent() { return _setWinnerEvent; }
    bool IsWinnerExist() const { return _isWinnerExist; }
    // Decides the level for `winner` unless it is decided already: the nodes stop producing,
    // SetWinnerEvent is raised and every node shows its win pose a little later. The recount
    // calls it when a single race is left; the level driver when the player is out of the game.
    void DecideWinner(Core::RaceType winner);
    // Whether `race` owns at least one node, as the last recount saw the map.
    bool OwnsNodes(Core::RaceType race) const { return _raceUnitTotals && _raceUnitTotals->OwnsNodes(race); }
    // Travelling units of `race` in the air now: a race without nodes is still in the game while
    // it has some.
    int UnitsInFlight(Core::RaceType race) const { return _clock ? _clock->UnitsInFlight(race) : 0; }
    // The map's pending landings and grow-ins; null before Init.
    const Rules::BattleClock* Clock() const { return _clock ? &*_clock : nullptr; }
    bool IsInit() const { return _isInit; }

    // --- observation ---
    const std::vector<MapNode*>& Nodes() const { return _nodes; }
    Engine::Signal<int, int, Core::RaceType, Core::WarriorLevel>& UnitLaunched() {
        return _transferSignals->UnitLaunched;
    }
    Engine::Signal<int, Core::RaceType, Core::WarriorLevel>& UnitLanding() { return _transferSignals->UnitLanding; }
    Engine::Signal<int, Core::RaceType, int>& TransferStarted() { return _transferSignals->TransferStarted; }
    // A node changed hands (its index and its new owner), heard before the recount decides the level.
    Engine::Signal<int, Core::RaceType>& NodeTakenEvent() override { return _nodeTakenEvent; }

private:
    void InitNodes(const MapSettings& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
                   Factories::UnitFactory& unitFactory, Core::RaceType playerRaceType);
    NodeUI& GetLocalUI(const MapNode& node, const std::vector<MapSettings::NodeUIConfig>& uiSettings);
    // The recount after a change of the node at `changedIndex`: the units per race, and the winner.
    void CalculateUnitsAmount(size_t changedIndex);
    Engine::Task ShowWinnerAsync(Engine::CancellationToken token);
    ColorPair GetHighlightColors() const;
    // --- the clock's moments ---
    void OnLanded(const Rules::Flight& flight) override;
    void OnGrownIn(const Rules::GrowIn& growIn) override;
    // The sender's own state: level, units and cool-down.
    Core::SendRefusal CheckSenderState(const INode& from) const;
    // CheckSend without the owner; a distant target's route is left in _path.
    Core::SendRefusal PlanSend(const INode& from, const INode& to);

    std::vector<MapNode*> _nodes;  // objects under this one: they live exactly as long as the map
    MapSettings _settings;
    Engine::Ref<Engine::GameObject> _uiParent;
    Engine::Ref<Engine::Camera> _mainCamera;
    std::optional<Pathfinding::PathManager> _pathManager;
    std::vector<INode*> _path;                      // the last path found, its room kept for the next send
    std::optional<RaceUnitTotals> _raceUnitTotals;  // the nodes as the last recount saw them
    std::optional<Rules::BattleClock> _clock;
    bool _isWinnerExist = false;
    bool _isInit = false;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;

    Engine::Signal<Core::RaceType> _setWinnerEvent;
    Engine::Signal<int, Core::RaceType> _nodeTakenEvent;
    Engine::Signal<> _moveUnitsEvent;
    Engine::Signal<> _upgradeUnitEvent;
    Engine::Signal<> _upgradeStartedEvent;
    Engine::Signal<> _moveGroupUnitsEvent;
    std::shared_ptr<TransferSignals> _transferSignals = std::make_shared<TransferSignals>();
    std::shared_ptr<SendShares> _sendShares = std::make_shared<SendShares>();
};

}  // namespace Gameplay::Map
