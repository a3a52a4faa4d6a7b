#pragma once
// The pooled visual effects, one pool per effect kind, and the effect played when the player wins.
#include "Core/VfxType.h"
#include "engine/core/Prefab.h"

#include <cstdint>
#include <vector>

namespace Services::Data::GameSettings {

struct VFXSettings {
    struct Item {
        Engine::Prefab Prefab;  // the effect to clone; built by the scene code
        Core::VfxType Type = Core::VfxType::START_UPGRADE_BLUE;
        int32_t PoolSize = 5;  // copies made up front
    };

    std::vector<Item> VfxCollection;
    Engine::Prefab WinVfxPrefab;
};

}  // namespace Services::Data::GameSettings
