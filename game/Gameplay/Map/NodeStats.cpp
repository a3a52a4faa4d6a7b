// Combat arithmetic and level bookkeeping of one node. All damage sums are 32-bit floats, so
// that three hits of 1/3 make exactly one lost unit, as players see it in the counters.
#include "Gameplay/Map/NodeStats.h"

#include "Gameplay/Map/NodeKindRules.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Gameplay::Map {

using Core::RaceType;
using Units::Extensions::WarriorLevelExtension;

// Works out what happens when units land on a node, leave it or pay for its upgrade, and signals
// the result. An arriving own unit adds one; an enemy unit may be struck down first, otherwise its
// damage gathers in _accumulatedDamage until whole units go, and a node left with none changes
// hands. The three setters store a value and raise the update event, so one action can raise
// several updates before its own event. Capacity and upgrade cost are looked up by the current
// level, which must therefore be among the thresholds.
static_assert(std::numeric_limits<float>::is_iec559, "an attacker of level BASE deals 1 / infinity = 0 damage");

namespace {

// Lower bound first, then upper, so a range the configuration leaves empty still gives one answer.
int ClampToRange(int value, int lowest, int highest) {
    // Defined even when lowest exceeds highest, where std::clamp would be undefined behaviour: for
    // the range 0 to -1, a value of -5 gives 0 and a value of 3 gives -1.
    if (value < lowest) return lowest;
    if (value > highest) return highest;
    return value;
}

std::string LevelName(Core::WarriorLevel level) {
    return std::to_string(WarriorLevelExtension::ConvertLevelToInt(level));
}

}  // namespace

NodeStats::NodeStats(NodeStatsConfig config, std::vector<RacePowerMultiplier> racePowers, Core::NodeType nodeType,
                     Core::RaceType owner, Core::WarriorLevel startupLevel)
    : _raceOwner(owner),
      _warriorLevel(startupLevel),
      _config(std::move(config)),
      _racePowers(std::move(racePowers)),
      _nodeType(nodeType) {
    // Reads the member, because the parameter has already been moved from. After this loop the map
    // is not changed again, so references into it stay valid for the node's lifetime.
    for (const UnitThreshold& threshold : _config.Thresholds) {
        if (!_levelThresholds.emplace(threshold.Level, threshold).second)
            throw std::invalid_argument("Node stats: warrior level " + LevelName(threshold.Level) +
                                        " is listed twice in the unit thresholds.");
    }
}

const NodeStats::UnitThreshold& NodeStats::CurrentThreshold() const {
    auto found = _levelThresholds.find(_warriorLevel);
    if (found == _levelThresholds.end())
        throw std::out_of_range("Node stats: no unit threshold for warrior level " + LevelName(_warriorLevel) + ".");
    return found->second;
}

int NodeStats::MaxUnitAmount() const { return CurrentThreshold().MaxUnitsAmount; }

int NodeStats::GetUpgradeThreshold() const { return CurrentThreshold().UpgradeThreshold; }

// Level numbers start at 0, so the highest is one less than the count: thresholds for levels 0, 1,
// 2 and 3 give 3. This holds only while the list has no gaps.
int NodeStats::MaxLevels() const { return static_cast<int>(_levelThresholds.size()) - 1; }

int NodeStats::Level() const { return WarriorLevelExtension::ConvertLevelToInt(_warriorLevel); }

// The top of the level enum, whatever the thresholds list; upgrades are limited by MaxLevels
// instead.
int NodeStats::MaxLevel() const { return WarriorLevelExtension::ConvertLevelToInt(Core::WarriorLevel::TOP); }

bool NodeStats::IsCanUpgrade() const { return CheckUpgrade() == Core::UpgradeRefusal::NONE; }

// The threshold is read first, whatever the level, as the upgrade itself reads it.
Core::UpgradeRefusal NodeStats::CheckUpgrade() const {
    const bool enoughUnits = _unitCount >= GetUpgradeThreshold();
    // The order decides which refusal is reported when several apply: a node of a fixed kind that
    // is also short of units answers NOT_UPGRADABLE.
    if (!NodeKindRules::IsUpgradable(_nodeType)) return Core::UpgradeRefusal::NOT_UPGRADABLE;
    if (_warriorLevel == Core::WarriorLevel::BASE) return Core::UpgradeRefusal::BASE_LEVEL;
    if (Level() >= MaxLevels()) return Core::UpgradeRefusal::TOP_LEVEL;
    return enoughUnits ? Core::UpgradeRefusal::NONE : Core::UpgradeRefusal::TOO_FEW_UNITS;
}

Core::WarriorLevel NodeStats::ConvertIntToLevelClamped(int level) const {
    return WarriorLevelExtension::ConvertIntToLevel(ClampToRange(level, 0, MaxLevels()));
}

void NodeStats::SetUnitCount(int value) {
    // The limit is the capacity at the current level, so an unlisted level throws here before the
    // count is touched.
    _unitCount = ClampToRange(value, 0, MaxUnitAmount());
    SendChangeStats();
}

void NodeStats::SetWarriorLevel(Core::WarriorLevel value) {
    // Only the level is limited here; the units held are not clamped again to the new level's
    // capacity.
    _warriorLevel = ConvertIntToLevelClamped(WarriorLevelExtension::ConvertLevelToInt(value));
    SendChangeStats();
}

void NodeStats::SetRaceOwner(Core::RaceType value) {
    _raceOwner = value;
    SendChangeStats();
}

void NodeStats::SendChangeStats() { _updateStatsEvent.Invoke(*this); }

float NodeStats::GetRacePower(Core::RaceType raceOwner) const {
    auto entry = std::find_if(_racePowers.begin(), _racePowers.end(),
                              [raceOwner](const RacePowerMultiplier& p) { return p.Type == raceOwner; });
    return entry == _racePowers.end() ? 1.0f : entry->Power;
}

float NodeStats::CalculateDamage(Core::RaceType myRace, Core::RaceType attackingRace,
                                 Core::WarriorLevel warriorLevel) const {
    const float defenderLevel = static_cast<float>(std::max(1, Level()));
    const float attackerLevel = static_cast<float>(WarriorLevelExtension::ConvertLevelToInt(warriorLevel));
    // With equal powers, a level 1 attacker against a level 3 defender deals 1 / (3 / 1), a third
    // of a unit. An attacker level of 0 makes the inner division infinite and the damage 0.
    return 1.0f / ((GetRacePower(myRace) * defenderLevel) / (GetRacePower(attackingRace) * attackerLevel));
}

void NodeStats::AddUnit(Core::RaceType unitRace, Core::WarriorLevel warriorLevel) {
    if (unitRace == _raceOwner) {
        if (_unitCount < MaxUnitAmount()) SetUnitCount(_unitCount + 1);
        return;
    }
    // Must run once per landing, since the call itself advances the landing count. A unit struck
    // down adds nothing to the gathered damage.
    if (IsStruckDown()) {
        _struckDownEvent.Invoke(*this);
        return;
    }
    const float lost = TakeWholeUnits(_accumulatedDamage, DamageOfOneUnit(unitRace, warriorLevel));
    // More damage than units held takes them all; never turn a huge float into an int.
    if (lost >= 1.0f) SetUnitCount(lost >= static_cast<float>(_unitCount) ? 0 : _unitCount - static_cast<int>(lost));
    // Tested even when this hit took no whole unit, so a node that was already empty falls to the
    // first enemy that gets through, including one that deals no damage.
    if (_unitCount <= 0) ChangeOwner(unitRace);
}

// Only an owned node strikes: an empty one falls to the first unit, whatever its kind.
bool NodeStats::IsStruckDown() {
    if (_raceOwner == Core::RaceType::NONE) return false;
    // Counted before the rule is asked, so the first landing after a change of owner is number 1.
    ++_enemyLandings;
    return NodeKindRules::StrikesLanding(_nodeType, _enemyLandings, _config.Kinds);
}

float NodeStats::DamageOfOneUnit(Core::RaceType attackingRace, Core::WarriorLevel warriorLevel) const {
    return NodeKindRules::DamageTaken(_nodeType, CalculateDamage(_raceOwner, attackingRace, warriorLevel),
                                      _config.Kinds);
}

float NodeStats::TakeWholeUnits(float& accumulated, float damage) {
    accumulated += damage;
    if (!(accumulated >= 1.0f)) return 0.0f;
    // The fraction above the whole units is dropped, not carried over. Hits of 0.75 gather 0.75,
    // then 1.5: one unit goes and the sum restarts at 0.
    const float whole = std::floor(accumulated);
    accumulated = 0.0f;
    return whole;
}

float NodeStats::RemovalPerUnit(Core::RaceType attackingRace, Core::WarriorLevel warriorLevel) const {
    const float damage = DamageOfOneUnit(attackingRace, warriorLevel);
    // Zero damage would never reach one unit and the loop below would not end; the negated test
    // turns NaN away as well.
    if (!(damage > 0.0f)) return 0.0f;
    // A local sum starting at nothing, so the estimate ignores and leaves alone the damage already
    // gathered on the node. Damage 0.75 needs 2 hits for 1 unit, giving 0.5; damage 2.5 takes 2
    // units in 1 hit, giving 2.
    float accumulated = 0.0f;
    int hits = 1;
    float removed = 0.0f;
    while ((removed = TakeWholeUnits(accumulated, damage)) < 1.0f) ++hits;
    const float removal = removed / static_cast<float>(hits);
    // The loop counts only hits that deal damage, while AddUnit may strike a unit down before
    // that; for a tower the fighting share brings this into the average.
    return _nodeType == Core::NodeType::TOWER ? removal * NodeKindRules::FightingShare(_nodeType, _config.Kinds)
                                              : removal;
}

void NodeStats::ChangeOwner(Core::RaceType unitRace) {
    // Landings are counted per owner, so the new owner's count starts afresh. Listeners then get
    // one update with the new owner and the old level, a second with both set, and the change
    // event last.
    _enemyLandings = 0;
    SetRaceOwner(unitRace);
    SetWarriorLevel(DEFAULT_LEVEL);
    _changeOwnerEvent.Invoke(*this);
}

void NodeStats::AddOwnUnits(int amount) {
    // Limiting the amount to the room also keeps the sum from overflowing: 45 units of 50 with 8
    // arriving have room for 5 and end at 50.
    const int room = MaxUnitAmount() - _unitCount;
    if (amount <= 0 || room <= 0) return;
    SetUnitCount(_unitCount + std::min(amount, room));
}

// Taking more than the node holds leaves 0. The owner stays, since only an enemy landing or a
// direct ChangeOwner call changes it.
void NodeStats::TakeUnits(int amount) { SetUnitCount(_unitCount - amount); }

void NodeStats::LevelUp() {
    // Paid before the level rises, because the price belongs to the level being left: 12 units at
    // a threshold of 10 leave 2. Callers should have NONE from CheckUpgrade first; with too few
    // units the count just stops at 0.
    SetUnitCount(_unitCount - GetUpgradeThreshold());
    SetWarriorLevel(WarriorLevelExtension::ConvertIntToLevel(Level() + 1));
    _levelUpEvent.Invoke(*this);
}

// Goes through the setter, so a gift larger than the capacity is cut to it.
void NodeStats::AddStartingNumberUnits() { SetUnitCount(_unitCount + _config.StartCountForNewUnit); }

}  // namespace Gameplay::Map
