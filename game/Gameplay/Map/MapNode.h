#pragma once
// The component on each hex cell of a level: it owns the cell's statistics, knows its neighbours,
// produces units over time, takes arriving units, shows its owner with a standing unit and the
// hex colour, develops a freshly taken cell from BASE to SIMPLE, performs upgrades, cools down
// after sending units and shows the end-of-level pose. Sending units (one hop or hop by hop along
// a path, in waves of jumping figures) lives in MapNodeTransfer.cpp.
//
// Its neighbours are the nodes on the adjacent hexes, which the level's builder gives it from the
// layout's hex coordinates before the map starts. Its scene object also carries a NodeView (hex
// renderer, model slot, overlay) and a solid SphereCollider that makes it findable by the touch
// ray casts. The map controller initialises every node
// once and then calls OnUpdate each frame. Every task and routine of a node (development step,
// transfer waves, cool-down) is bound to the component's lifetime, so destroying the scene in the
// middle of a transfer is safe: the tasks never resume and landing units find the node gone.
#include "Core/NodeType.h"
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/ColorPair.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Map/INode.h"
#include "Gameplay/Map/NodeStats.h"
#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/Map/SendShares.h"
#include "Gameplay/Map/TransferSignals.h"
#include "Gameplay/Rules/BattleClock.h"
#include "Gameplay/Units/Unit.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/TaskVector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Gameplay::Map {

class NodeView;

class MapNode final : public Engine::Component, public INode {
public:
    using NodeType = Core::NodeType;
    using NodeConfig = Services::Data::GameSettings::MapSettings::NodeConfig;
    using LevelNodeStatsSettings = Services::Data::GameSettings::LevelNodeStatsSettings;

    // Seconds the model stays turned toward a point before turning back.
    static constexpr float DEFENSE_ROTATION_TIME = 1.0f;
    static constexpr float ATTACK_ROTATION_TIME = 1.5f;
    static constexpr float RECEIVE_UNIT_ROTATION_TIME = 0.5f;

    // The per-node values a level sets before the map starts: what the node does and who holds
    // it at the start.
    void SetEditorValues(NodeType type, Core::RaceType startRaceOwner);
    // The nodes on the adjacent hexes, in the layout's order of sides (north, south, north-east,
    // north-west, south-west, south-east); siblings on the same map. Set before Init, never after.
    void SetNeighbours(std::vector<MapNode*> neighbours) { _neighbours = std::move(neighbours); }
    // The map's trace hooks; none by default.
    void SetTransferSignals(std::shared_ptr<TransferSignals> signals) { _transferSignals = std::move(signals); }
    // The map's clock, which lands the units this node launches and times its figure's grow-in;
    // set before Init, it outlives the node.
    void SetBattleClock(Rules::BattleClock& clock) { _clock = &clock; }
    // The map's table of chosen shares; without it every send takes the map's fraction.
    void SetSendShares(std::shared_ptr<const SendShares> shares) { _sendShares = std::move(shares); }

    // Once, from the map controller. Throws std::invalid_argument when the level sets no start
    // level for this node's start owner, or the object carries no NodeView or SphereCollider.
    void Init(const NodeConfig& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
              Factories::UnitFactory& factory, NodeUI& nodeUI, Core::RaceType playerRaceType, int index);
    // The level's start units, of the owner's race: up to the node's capacity, in one step, so
    // that however many are configured, giving them costs the same.
    void AddStartUnits(int count) { _stats->AddOwnUnits(count); }
    // Unit production; called once per frame by the map controller while no winner exists.
    void OnUpdate();
    // A node of a producing kind with an owner, above BASE: it makes a unit every SpawnDelay().
    bool Produces() const;
    // Seconds between two units it makes: SpawnUnitDelay, as its kind changes it.
    float SpawnDelay() const;
    // The fewest units the node holds `seconds` from now by its own production alone: one per
    // SpawnDelay while it produces, up to its capacity.
    int UnitsAfter(float seconds) const;
    // Units a send from this node takes now: its owner's share of the units (SendShares), rounded
    // to the nearest whole unit, halves to the even one.
    int SendAmount() const;
    // Units a send would take now at `fraction` of them, rounded as SendAmount.
    int SendAmountAt(float fraction) const;
    // Seconds from a send of `amount` units leaving to its last unit landing `hops` nodes away:
    // waves of ColumAmount leave PushDelay apart, every hop but the last waits for all its waves
    // to leave before the next hop starts, and a jump takes JumpDuration.
    static float TransferSeconds(int amount, int hops, const MoveUnitSettings& settings);

    // --- INode ---
    bool IsRestored() const override { return _isRestored; }
    int Index() const override { return _index; }
    Core::WarriorLevel MyLevel() const override { return _stats->WarriorLevel(); }
    bool IsCanUpgrade() const override { return _stats->IsCanUpgrade(); }
    int UnitCount() const override { return _stats->UnitCount(); }
    glm::vec3 MyPosition() const override;
    Core::RaceType MyOwner() const override { return _stats->RaceOwner(); }
    NodeRange Neighbours() const override { return NodeRange(_neighbours); }
    Engine::Transform& MyTransform() const override { return GetTransform(); }
    Engine::Signal<INode&>& ChangeRestoreStateEvent() override { return _changeRestoreStateEvent; }
    Engine::Signal<int>& ChangeRestoreTimeEvent() override { return _changeRestoreTimeEvent; }
    void ChangeColor(const ColorPair& colorTuple, float duration) override;
    void AddUnit(Core::RaceType unitRace, Core::WarriorLevel warriorLevel, Engine::Transform* source) override;
    void MoveUnitsToNode(INode& to, const MoveUnitSettings& movingSetting) override;
    void TryUpgrade() override;
    void EnableHighlight(bool isActive) override;
    void MoveUnitsAlongPath(const std::vector<INode*>& path,
                            const MoveUnitSettings& transferSettingsMoveSettings) override;
    void ShowWin() override;

    // The clock's grow-in of this node's standing figure ended: the upgrade it shows is announced
    // and a node in its win pose takes it again.
    void OnFigureGrownIn(bool announcesUpgrade);

    // Raised after every statistics update (owner, level or unit count).
    Engine::Signal<>& ChangeUnitCountEvent() { return _changeUnitCountEvent; }
    NodeType Type() const { return _type; }
    // The statistics behind the node, for the view, tests and tools; play changes them only
    // through the node.
    NodeStats& Stats() { return *_stats; }
    const NodeStats& Stats() const { return *_stats; }

    void ResetColorToDefault(float duration);
    // Cancels every transfer still launching and the pending development step.
    void StopAllMovingProcess();
    // Ends the cool-down at once.
    void ManualRestore();
    // Starts the cool-down: RestoreAfterAttackTime whole seconds, counted down once a second.
    void StartRestoredTimer();
    bool IsNodeOwnedAnotherRace(Core::RaceType unitRace) const;

    void OnDestroy() override;

private:
    // A hop as the waves see it: nodes are held by Ref so a destroyed one is noticed.
    struct Hop {
        Engine::Ref<INode> From;
        Engine::Ref<INode> To;
    };

    bool IsCanSpawnUnit() const;
    void SetIsRestored(bool isRestored);
    Engine::Task RestoreCountdownRoutine(int remaining);

    void OnUpdateStatsHandler(INodeInfo& info);
    void OnChangeOwnerHandler(INodeInfo& info);
    void LevelUpHandler(INodeInfo& info);
    void OnStruckDownHandler(INodeInfo& info);
    void ChangeBigUnit(INodeInfo& info, bool isShowUpgradeFX);
    void StartDevelopment();
    Engine::Task UpgradeToSimpleLevelWithDelayAsync(float waitTime, Engine::CancellationToken token);
    void StopDevelopmentTask();
    void SendStartUpgrade();
    void SendUpgradeCompleted();
    void SetHexColor(const ColorPair& colorTuple, bool isBaseUnit);
    ColorPair GetUnitRaceColor(Core::RaceType race) const;
    ColorPair GetHexRaceColor(Core::RaceType race) const;
    const Services::Data::GameSettings::RaceSettings& FindRaceSettings(Core::RaceType race) const;

    // --- transfers (MapNodeTransfer.cpp) ---
    std::pair<int, Units::Unit::Config> GetMoveUnitConfiguration() const;
    Engine::CancellationToken MoveCancellation();
    // Takes a transfer's units off the count and tells the transfer hooks.
    void TakeUnitsForTransfer(int amount);
    Engine::Task StartMovingTaskAsync(Engine::Ref<INode> destination, MoveUnitSettings movingSettings,
                                      Engine::CancellationToken token);
    Engine::Task UnitsPathFollowAsync(Engine::TaskVector<Engine::Ref<INode>> path, Units::Unit::Config unitConfig,
                                      int amount, MoveUnitSettings movingSettings, Engine::CancellationToken token);
    // `target`: the node the units join, or null when every hop's end is (a direct send).
    Engine::Task MoveUnitToPositionSmoothAsync(Hop hop, int halfAmount, Units::Unit::Config unitConfig,
                                               MoveUnitSettings movingSettings, Engine::CancellationToken token,
                                               const INode* target);
    void UnitMoveProcess(const Hop& hop, const Units::Unit::Config& unitConfig, const MoveUnitSettings& movingSettings,
                         const glm::vec3& start, const glm::vec3& end, bool joinsTarget);

    int _index = 0;
    Engine::Signal<> _changeUnitCountEvent;
    Engine::Signal<INode&> _changeRestoreStateEvent;
    Engine::Signal<int> _changeRestoreTimeEvent;
    NodeType _type = NodeType::BUILD;
    Core::RaceType _startRaceOwner = Core::RaceType::NONE;
    std::vector<MapNode*> _neighbours;  // siblings on the map: they live as long as this node
    Engine::Ref<NodeView> _view;
    std::unique_ptr<NodeStats> _stats;
    Factories::UnitFactory* _unitFactory = nullptr;  // a plain object of the level driver
    Rules::BattleClock* _clock = nullptr;            // the map's, which outlives its nodes
    NodeConfig _settings;
    float _lastSpawnUnitTime = 0.0f;
    bool _isWinHex = false;
    bool _isRestored = true;
    Engine::RoutineHandle _restoreRoutine;
    std::optional<Engine::CancellationTokenSource> _moveCts;  // shared by all transfers in progress
    std::optional<Engine::CancellationTokenSource> _developmentCts;
    std::shared_ptr<TransferSignals> _transferSignals;
    std::shared_ptr<const SendShares> _sendShares;
};

}  // namespace Gameplay::Map
