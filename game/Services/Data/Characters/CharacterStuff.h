#pragma once
// The unit templates per race and warrior level, with the pool size each one is made with.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "engine/core/Prefab.h"

#include <cstdint>
#include <vector>

namespace Services::Data::Characters {

struct CharacterStuff {
    struct UnitArchetype {
        Core::WarriorLevel Level = Core::WarriorLevel::BASE;
        Engine::Prefab UnitPrefab;  // built by the scene code from this record
        int32_t PoolSize = 20;      // units made up front
    };

    struct RaceModel {
        Core::RaceType Type = Core::RaceType::NONE;
        std::vector<UnitArchetype> UnitArchetypeCollection;  // one per warrior level
    };

    std::vector<RaceModel> RaceCollection;  // one per race that has units
};

}  // namespace Services::Data::Characters
