#pragma once
// Hands out unit objects of a race and warrior level from pools and takes them back. One factory
// is built per level from the factory settings: a "[Factory]" root holds one container per unit
// archetype, each with its pool of ready-made, inactive copies. Units give themselves back through
// the factory's storage face, to the pool of the configuration they were last initialised with.
//
// A pool is made as large as the level needs: the archetype's configured size, or, where the
// level's recorded busiest moment held more units of that race and level out at once, that many
// and a quarter more (other seeds and other players send otherwise), so that no battle of a
// shipped level grows a pool. The record is in each level's settings, measured by whole games of
// the bot against the autoplayer (bench/sim_alloc_bench reports the growths it would prevent).
// It also counts the travelling (MOVED) units of each race that are out of their pools: the units
// in the air, which decide whether a race without nodes can still come back.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Units/Unit.h"
#include "Services/Data/GameSettings/FactorySettings.h"
#include "Services/Data/GameSettings/LevelSettings.h"
#include "Services/Pooling/IFactoryStorage.h"
#include "Services/Pooling/Pool.h"
#include "engine/core/Transform.h"

#include <map>
#include <vector>

namespace Gameplay::Factories {

class UnitFactory : public Services::Pooling::IFactoryStorage<Units::Unit> {
public:
    using FactorySettings = Services::Data::GameSettings::FactorySettings;
    using UnitArchetype = Services::Data::Characters::CharacterStuff::UnitArchetype;
    using UnitPool = Services::Pooling::Pool<Units::Unit>;
    using UnitPoolPeak = Services::Data::GameSettings::UnitPoolPeak;

    static constexpr const char* UNIT_NOT_FOUND = "A unit with this type is not found.";

    // `peaks`: the level's recorded busiest moments (none: the configured sizes). Throws
    // std::invalid_argument, before creating anything, when a race is listed twice or a level
    // twice within one race.
    // `drawsUnits` false: no pool is built and GetUnit must not be called.
    explicit UnitFactory(FactorySettings settings, const std::vector<UnitPoolPeak>& peaks = {}, bool drawsUnits = true);

    // The copies a pool of `race` and the archetype's level is made with, on a level with `peaks`.
    static int PoolSizeFor(Core::RaceType race, const UnitArchetype& archetype, const std::vector<UnitPoolPeak>& peaks);

    // A unit of the configuration's race and level, already initialised with it.
    Units::Unit& GetUnit(const Units::Unit::Config& config);
    // A bare, active unit of the right pool, not initialised.
    Units::Unit& GetUnitFromPool(Core::RaceType type, Core::WarriorLevel level);
    // Throws std::invalid_argument "A unit with this type is not found." for a race or level
    // without an archetype.
    UnitPool& GetPool(Core::RaceType type, Core::WarriorLevel level);
    void ReturnToStorage(Units::Unit& unit) override;
    bool DrawsUnits() const { return _drawsUnits; }
    // The units of all races and levels the level's recorded busiest moments held out at once.
    size_t PeakUnitsInFlight() const { return _peakUnits; }
    // Seconds a new standing unit takes to grow in.
    float GrowInSeconds() const { return _settings.UnitViewConfig.BigUnit.CreateScaleFXDuration; }
    // Every pool, by race and level.
    const std::map<Core::RaceType, std::map<Core::WarriorLevel, UnitPool>>& Pools() const { return _poolCollection; }

private:
    static void CheckUniqueKeys(const FactorySettings& settings);
    static UnitPool CreatePool(const UnitArchetype& archetype, int poolSize, Engine::Transform& root);

    std::map<Core::RaceType, std::map<Core::WarriorLevel, UnitPool>> _poolCollection;
    FactorySettings _settings;
    bool _drawsUnits = true;
    size_t _peakUnits = 0;
};

}  // namespace Gameplay::Factories
