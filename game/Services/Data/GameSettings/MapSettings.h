#pragma once
// Map and node behaviour: the shared node settings, the highlight look, the transfer rules and the
// overlay template with its colours per race.
#include "Core/RaceType.h"
#include "Services/Data/GameSettings/MoveUnitSettings.h"
#include "Services/Data/GameSettings/NodeStatsConfig.h"
#include "Services/Data/GameSettings/RaceSettings.h"
#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Gradient.h"

#include <cstdint>
#include <vector>

namespace Services::Data::GameSettings {

struct MapSettings {
    struct NodeConfig {
        NodeStatsConfig StatsConfig;
        std::vector<Services::Data::GameSettings::RaceSettings> RaceSettings;  // one per race
        float SpawnUnitDelay = 1.0f;                                           // seconds between two produced units
        float BasicUnitDevelopmentTime = 5.0f;                                 // seconds from BASE to SIMPLE
        float NumberUnitsMovedMultiplier = 0.33f;                              // share of the units one transfer sends
        int32_t RestoreAfterAttackTime = 5;                                    // seconds of cool-down after sending
    };

    struct NodeUIConfig {
        Core::RaceType Type = Core::RaceType::NONE;
        Engine::Gradient RaceColorUI;  // counter colours: its ends at 0 and 1 are used
        Engine::Color UpgradeProgressBarColorOutline{0.0f, 1.0f, 0.0f, 1.0f};
    };

    struct HighlightColorSettings {
        Engine::Color SelectedAlbedoColor{0.0f, 1.0f, 0.0f, 1.0f};
        Engine::Color SelectedEmissionColor{0.0f, 1.0f, 0.0f, 1.0f};
        float Duration = 0.3f;  // seconds into and out of the highlight
    };

    struct UnitTransferSettings {
        int32_t MinAmountInNode = 1;  // fewest units a node must hold to send
        MoveUnitSettings MoveSettings;
    };

    int32_t StartUnitCount = 3;  // units added to every owned node at level start
    NodeConfig NodeSettings;
    HighlightColorSettings HighlightColor;
    UnitTransferSettings TransferSettings;
    Engine::Prefab NodeUIPrefab;               // the overlay cloned once per node; built by the scene code
    std::vector<NodeUIConfig> NodeUISettings;  // one per race
};

}  // namespace Services::Data::GameSettings
