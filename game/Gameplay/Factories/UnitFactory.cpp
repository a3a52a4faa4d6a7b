// Building the unit pools per race and level, and routing units in and out of them.
#include "Gameplay/Factories/UnitFactory.h"

#include "Core/UnitEnumNames.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace Gameplay::Factories {

using Core::RaceType;
using Core::WarriorLevel;
using Units::Unit;

// Builds one pool per race and level, then routes units by that pair of keys. GetUnit takes a copy
// from the matching pool and initialises it with the configuration, and ReturnToStorage reads that
// same configuration to find the way back. The settings are checked before they are moved into the
// member and before any object is created, so a rejected list leaves nothing behind. The peak
// total is summed before the early return, so it is also available when units are not drawn.
UnitFactory::UnitFactory(FactorySettings settings, const std::vector<UnitPoolPeak>& peaks, bool drawsUnits)
    : _drawsUnits(drawsUnits) {
    CheckUniqueKeys(settings);
    _settings = std::move(settings);
    for (const auto& peak : peaks) _peakUnits += static_cast<size_t>(std::max(peak.Units, 0));
    if (!_drawsUnits) return;
    Engine::Transform& root = Engine::GameObject::Create("[Factory]").GetTransform();
    for (const auto& race : _settings.CharacterStuff.RaceCollection) {
        std::map<WarriorLevel, UnitPool> levels;
        for (const auto& archetype : race.UnitArchetypeCollection)
            levels.emplace(archetype.Level, CreatePool(archetype, PoolSizeFor(race.Type, archetype, peaks), root));
        _poolCollection.emplace(race.Type, std::move(levels));
    }
}

// The configured size is a floor, and adding 3 before dividing rounds the quarter up. A peak of 10
// gives 10 + 13 / 4 = 13, so a configured 8 becomes 13 while a configured 20 stays. If a pair is
// listed more than once, the largest result wins.
int UnitFactory::PoolSizeFor(RaceType race, const UnitArchetype& archetype, const std::vector<UnitPoolPeak>& peaks) {
    int size = archetype.PoolSize;
    for (const auto& peak : peaks)
        if (peak.Race == race && peak.Level == archetype.Level)
            size = std::max(size, peak.Units + (peak.Units + 3) / 4);
    return size;
}

// Needed because emplace on a map ignores a key already present, so a repeated archetype would be
// dropped without a word.
void UnitFactory::CheckUniqueKeys(const FactorySettings& settings) {
    std::set<RaceType> races;
    for (const auto& race : settings.CharacterStuff.RaceCollection) {
        const std::string raceName{Core::NameOf(race.Type)};
        if (!races.insert(race.Type).second)
            throw std::invalid_argument("The unit archetypes list the race " + raceName + " twice.");
        // Fresh for each race, so two races may both list the same level.
        std::set<WarriorLevel> levels;
        for (const auto& archetype : race.UnitArchetypeCollection)
            if (!levels.insert(archetype.Level).second)
                throw std::invalid_argument(fmt::format("The unit archetypes of {0} list the level {1} twice.",
                                                        raceName, Core::NameOf(archetype.Level)));
    }
}

UnitFactory::UnitPool UnitFactory::CreatePool(const UnitArchetype& archetype, int poolSize, Engine::Transform& root) {
    const std::string name = fmt::format("[{0} - {1}]", archetype.UnitPrefab.name, Core::NameOf(archetype.Level));
    Engine::GameObject& container = Engine::GameObject::Create(name, &root.GetGameObject());
    return UnitPool(archetype.UnitPrefab, container.GetTransform(), poolSize);
}

Unit& UnitFactory::GetUnit(const Unit::Config& config) {
    Unit& unit = GetUnitFromPool(config.RaceType, config.Level);
    unit.Init(*this, _settings.UnitViewConfig, config);
    return unit;
}

Unit& UnitFactory::GetUnitFromPool(RaceType type, WarriorLevel level) {
    Unit* unit = GetPool(type, level).GetElement();
    if (!unit)
        throw std::invalid_argument(
            fmt::format("The unit template of {0} {1} builds no unit.", Core::NameOf(type), Core::NameOf(level)));
    return *unit;
}

// Uses find, so that asking for an unknown pair adds no entry. When units are not drawn the
// collection is empty and any lookup throws.
UnitFactory::UnitPool& UnitFactory::GetPool(RaceType type, WarriorLevel level) {
    const auto race = _poolCollection.find(type);
    if (race == _poolCollection.end()) throw std::invalid_argument(UNIT_NOT_FOUND);
    const auto pool = race->second.find(level);
    if (pool == race->second.end()) throw std::invalid_argument(UNIT_NOT_FOUND);
    return pool->second;
}

void UnitFactory::ReturnToStorage(Unit& unit) {
    // The unit must still carry the race and level it was taken out with; a changed configuration
    // would send it to another pool or throw.
    const Unit::Config& config = unit.UnitConfig();
    GetPool(config.RaceType, config.Level).ReturnToPool(unit);
}

}  // namespace Gameplay::Factories
