#pragma once
// The bookkeeping of one hex node: owner, warrior level, units held and the damage taken that has
// not yet cost a whole unit. It holds the game's combat arithmetic (what one arriving enemy unit
// does, when a node changes hands, what an upgrade costs). A plain object with no engine ties:
// the map node creates it and is its only writer; the node view reads it through INodeInfo.
#include "Core/NodeType.h"
#include "Core/RaceType.h"
#include "Core/UpgradeRefusal.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Map/INodeInfo.h"
#include "Services/Data/GameSettings/LevelNodeStatsSettings.h"
#include "Services/Data/GameSettings/NodeStatsConfig.h"
#include "engine/core/Signal.h"

#include <map>
#include <vector>

namespace Gameplay::Map {

class NodeStats final : public INodeInfo {
public:
    using NodeStatsConfig = Services::Data::GameSettings::NodeStatsConfig;
    using UnitThreshold = NodeStatsConfig::UnitThreshold;
    using RacePowerMultiplier = Services::Data::GameSettings::LevelNodeStatsSettings::RacePowerMultiplier;

    // The level a node drops to when it changes owner.
    static constexpr Core::WarriorLevel DEFAULT_LEVEL = Core::WarriorLevel::BASE;

    // Throws std::invalid_argument when `config.Thresholds` lists a level twice. The start level
    // is kept as given; no event is raised.
    NodeStats(NodeStatsConfig config, std::vector<RacePowerMultiplier> racePowers, Core::NodeType nodeType,
              Core::RaceType owner, Core::WarriorLevel startupLevel);
    NodeStats(const NodeStats&) = delete;
    NodeStats& operator=(const NodeStats&) = delete;

    // Reading the capacity or the upgrade cost at a level the thresholds do not list throws
    // std::out_of_range.
    int MaxUnitAmount() const override;
    bool IsCanUpgrade() const override;
    // Why a manual upgrade is not allowed now, or NONE when IsCanUpgrade.
    Core::UpgradeRefusal CheckUpgrade() const;
    int Level() const override;
    int MaxLevel() const override;
    // The highest level number the thresholds allow.
    int MaxLevels() const;
    int UnitCount() const override { return _unitCount; }
    Core::RaceType RaceOwner() const override { return _raceOwner; }
    Core::WarriorLevel WarriorLevel() const { return _warriorLevel; }

    // One unit of `unitRace` arrives: it reinforces an own node (lost when the node is full) or
    // wears down any other, which falls to the attacker once it holds no units. The node's kind
    // may strike the attacker down first, or lessen its damage (NodeKindRules).
    void AddUnit(Core::RaceType unitRace, Core::WarriorLevel warriorLevel);
    // `amount` units of the owner's own race arrive at once: as many as the node has room for, in
    // one update; none and no update when it is full.
    void AddOwnUnits(int amount);
    void TakeUnits(int amount);
    // Pays the current level's threshold and rises one level; checks nothing itself.
    void LevelUp();
    // The gift of units a freshly taken node receives.
    void AddStartingNumberUnits();
    void ChangeOwner(Core::RaceType unitRace);

    // Damage of one attacking unit in units of the defender:
    // (attacker power x attacker level) / (defender power x max(1, defender level)).
    float CalculateDamage(Core::RaceType myRace, Core::RaceType attackingRace, Core::WarriorLevel warriorLevel) const;
    // Defender units that one unit of `attackingRace` at `warriorLevel` takes off this node on
    // average, counted as AddUnit counts them: damage gathers until it reaches one unit, then the
    // whole units go and the rest is dropped. 0 for an attacker that does no damage.
    float RemovalPerUnit(Core::RaceType attackingRace, Core::WarriorLevel warriorLevel) const;
    // The first configured power of `raceOwner`; 1 when the level sets none.
    float GetRacePower(Core::RaceType raceOwner) const;
    int GetUpgradeThreshold() const;
    Core::WarriorLevel ConvertIntToLevelClamped(int level) const;
    void SendChangeStats();

    Engine::Signal<INodeInfo&>& UpdateStatsEvent() override { return _updateStatsEvent; }
    // Once per change of owner, after the owner and the level are set.
    Engine::Signal<INodeInfo&>& ChangeOwnerEvent() { return _changeOwnerEvent; }
    // Once per LevelUp, after the units and the level are set.
    Engine::Signal<INodeInfo&>& LevelUpEvent() { return _levelUpEvent; }
    // Once per enemy unit the node's kind strikes down as it lands; nothing else changes.
    Engine::Signal<INodeInfo&>& StruckDownEvent() { return _struckDownEvent; }
    Core::NodeType Type() const { return _nodeType; }

private:
    // One hit of `damage` on the gathered `accumulated`: once that reaches one unit, its whole
    // units are returned and it starts again from nothing; before, 0.
    static float TakeWholeUnits(float& accumulated, float damage);
    // Counts an enemy landing on an owned node; whether the kind strikes that unit down.
    bool IsStruckDown();
    // What one attacking unit costs this node: the combat arithmetic, then the kind's share of it.
    float DamageOfOneUnit(Core::RaceType attackingRace, Core::WarriorLevel warriorLevel) const;
    // Each setter stores first and then raises UpdateStatsEvent, even when the value is unchanged.
    void SetUnitCount(int value);
    void SetWarriorLevel(Core::WarriorLevel value);
    void SetRaceOwner(Core::RaceType value);
    const UnitThreshold& CurrentThreshold() const;

    Core::RaceType _raceOwner;
    Core::WarriorLevel _warriorLevel;
    int _unitCount = 0;
    float _accumulatedDamage = 0.0f;
    int _enemyLandings = 0;  // on the node since its owner last changed
    NodeStatsConfig _config;
    std::vector<RacePowerMultiplier> _racePowers;
    Core::NodeType _nodeType;
    std::map<Core::WarriorLevel, UnitThreshold> _levelThresholds;

    Engine::Signal<INodeInfo&> _updateStatsEvent;
    Engine::Signal<INodeInfo&> _changeOwnerEvent;
    Engine::Signal<INodeInfo&> _levelUpEvent;
    Engine::Signal<INodeInfo&> _struckDownEvent;
};

}  // namespace Gameplay::Map
