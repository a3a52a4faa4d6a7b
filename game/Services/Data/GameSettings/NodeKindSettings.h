#pragma once
// The numbers of the node kinds' rules (NodeKindRules reads them): how often a tower strikes,
// how much faster a forge produces, how much of the damage a shield takes.
#include <cstdint>

namespace Services::Data::GameSettings {

struct NodeKindSettings {
    int32_t TowerStrikeEvery = 3;       // a tower strikes down every this many-th enemy unit landing on it
    float ForgeSpawnDelayFactor = 0.5f;  // a forge's time between two units, as a share of SpawnUnitDelay
    float ShieldDamageFactor = 0.5f;     // the share of an attacker's damage a shield takes
};

}  // namespace Services::Data::GameSettings
