// The kind table. BUILD and TRANSIT behave as every level before the special kinds did; each
// special kind changes one thing and nothing else.
#include "Gameplay/Map/NodeKindRules.h"

#include <fmt/format.h>

#include <cmath>

namespace Gameplay::Map {

// SHIELD is refused here but accepted by HasWarrior, so a standing warrior does not imply that the
// node makes units.
bool NodeKindRules::Produces(Core::NodeType type) {
    return type != Core::NodeType::TRANSIT && type != Core::NodeType::SHIELD;
}

bool NodeKindRules::HasWarrior(Core::NodeType type) { return type != Core::NodeType::TRANSIT; }

bool NodeKindRules::IsUpgradable(Core::NodeType type) { return type != Core::NodeType::FORGE; }

float NodeKindRules::SpawnDelay(Core::NodeType type, float spawnUnitDelay, const Settings& settings) {
    // The factor scales the delay, not the rate: a 2 second delay with a factor of 0.5 gives a
    // unit every second.
    return type == Core::NodeType::FORGE ? spawnUnitDelay * settings.ForgeSpawnDelayFactor : spawnUnitDelay;
}

float NodeKindRules::DamageTaken(Core::NodeType type, float damage, const Settings& settings) {
    return type == Core::NodeType::SHIELD ? damage * settings.ShieldDamageFactor : damage;
}

bool NodeKindRules::StrikesLanding(Core::NodeType type, int enemyLandings, const Settings& settings) {
    // The test for a positive setting must come before the remainder, which would otherwise divide
    // by zero. With 3, landings 3, 6 and 9 are struck.
    return type == Core::NodeType::TOWER && settings.TowerStrikeEvery > 0 &&
           enemyLandings % settings.TowerStrikeEvery == 0;
}

float NodeKindRules::FightingShare(Core::NodeType type, const Settings& settings) {
    if (type != Core::NodeType::TOWER || settings.TowerStrikeEvery <= 0) return 1.0f;
    // One landing in TowerStrikeEvery is lost, so 4 gives 0.75 and 1 gives 0.
    return 1.0f - 1.0f / static_cast<float>(settings.TowerStrikeEvery);
}

std::string NodeKindRules::Tip(Core::NodeType type, const Settings& settings) {
    switch (type) {
    case Core::NodeType::TOWER:
        return fmt::format("TOWER: strikes down one enemy unit in {0} landing on it", settings.TowerStrikeEvery);
    case Core::NodeType::FORGE:
        // Speed is the inverse of the delay factor, kept to one decimal: 0.6 gives 16.67, rounded
        // to 17, shown as 1.7.
        return fmt::format("FORGE: makes units {0:g} times as fast but is never upgraded",
                           std::round(10.0f / settings.ForgeSpawnDelayFactor) / 10.0f);
    case Core::NodeType::SHIELD:
        return fmt::format("SHIELD: takes {0:g} % of the damage but makes no units",
                           std::round(settings.ShieldDamageFactor * 100.0f));
    case Core::NodeType::BUILD:
    case Core::NodeType::TRANSIT: return {};
    }
    // Reached only by a value outside the cases above.
    return {};
}

}  // namespace Gameplay::Map
