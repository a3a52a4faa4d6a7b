#pragma once
// The rules of the node kinds, in one table: which kinds produce, which have a warrior standing
// on them, which may be upgraded, and the one rule each special kind adds (a tower strikes down
// every TowerStrikeEvery-th enemy unit that lands on it, a forge produces ForgeSpawnDelayFactor
// times as slowly, that is faster, and never rises by request, a shield takes ShieldDamageFactor
// of the damage and produces nothing). The node's statistics and the node ask it; nothing else
// decides what a kind does, so the rules move with this file wherever the stepping goes. The
// line the level-start tip shows for a kind is written here too, from the same numbers.
#include "Core/NodeType.h"
#include "Services/Data/GameSettings/NodeKindSettings.h"

#include <string>

namespace Gameplay::Map {

class NodeKindRules {
public:
    using Settings = Services::Data::GameSettings::NodeKindSettings;

    // Whether an owned node of this kind above BASE makes units.
    static bool Produces(Core::NodeType type);
    // A standing warrior shows the owner; a road or a bridge has none.
    static bool HasWarrior(Core::NodeType type);
    // Whether the player or a bot may upgrade it (the development from BASE happens regardless).
    static bool IsUpgradable(Core::NodeType type);
    // Seconds between two units it makes, from the map's SpawnUnitDelay.
    static float SpawnDelay(Core::NodeType type, float spawnUnitDelay, const Settings& settings);
    // The damage an attacking unit deals it, from what the combat arithmetic gives.
    static float DamageTaken(Core::NodeType type, float damage, const Settings& settings);
    // Whether the enemy unit landing as the `enemyLandings`-th on the owned node (counted from 1)
    // is struck down before it fights.
    static bool StrikesLanding(Core::NodeType type, int enemyLandings, const Settings& settings);
    // The share of landing enemy units that fight, on average.
    static float FightingShare(Core::NodeType type, const Settings& settings);
    // What the level-start tip says of a kind the player meets for the first time; empty for the
    // kinds every level has (BUILD, TRANSIT).
    static std::string Tip(Core::NodeType type, const Settings& settings);
};

}  // namespace Gameplay::Map
