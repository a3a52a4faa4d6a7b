#pragma once
// Per warrior level: how many units a node holds at most and what an upgrade costs; plus the
// gift of units a node receives when it becomes owned at level BASE, and the numbers of the node
// kinds' rules.
#include "Core/WarriorLevel.h"
#include "Services/Data/GameSettings/NodeKindSettings.h"

#include <cstdint>
#include <vector>

namespace Services::Data::GameSettings {

struct NodeStatsConfig {
    struct UnitThreshold {
        Core::WarriorLevel Level = Core::WarriorLevel::SIMPLE;
        int32_t UpgradeThreshold = 5;  // units a node of this level spends to upgrade
        int32_t MaxUnitsAmount = 10;   // most units a node of this level holds
    };

    std::vector<UnitThreshold> Thresholds;  // one per level, BASE upwards
    int32_t StartCountForNewUnit = 10;
    NodeKindSettings Kinds;
};

}  // namespace Services::Data::GameSettings
