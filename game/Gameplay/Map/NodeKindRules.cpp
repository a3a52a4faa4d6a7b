// The kind table. BUILD and TRANSIT behave as every level before the special kinds did; each
// special kind changes one thing and nothing else.
#include "Gameplay/Map/NodeKindRules.h"

#include <fmt/format.h>

#include <cmath>

namespace Gameplay::Map {

bool NodeKindRules::Produces(NodeType type) { return type != NodeType::TRANSIT && type != NodeType::SHIELD; }

bool NodeKindRules::HasWarrior(NodeType type) { return type != NodeType::TRANSIT; }

bool NodeKindRules::IsUpgradable(NodeType type) { return type != NodeType::FORGE; }

float NodeKindRules::SpawnDelay(NodeType type, float spawnUnitDelay, const Settings& settings) {
    return type == NodeType::FORGE ? spawnUnitDelay * settings.ForgeSpawnDelayFactor : spawnUnitDelay;
}

float NodeKindRules::DamageTaken(NodeType type, float damage, const Settings& settings) {
    return type == NodeType::SHIELD ? damage * settings.ShieldDamageFactor : damage;
}

bool NodeKindRules::StrikesLanding(NodeType type, int enemyLandings, const Settings& settings) {
    return type == NodeType::TOWER && settings.TowerStrikeEvery > 0 && enemyLandings % settings.TowerStrikeEvery == 0;
}

float NodeKindRules::FightingShare(NodeType type, const Settings& settings) {
    if (type != NodeType::TOWER || settings.TowerStrikeEvery <= 0) return 1.0f;
    return 1.0f - 1.0f / static_cast<float>(settings.TowerStrikeEvery);
}

std::string NodeKindRules::Tip(NodeType type, const Settings& settings) {
    switch (type) {
    case NodeType::TOWER:
        return fmt::format("TOWER: strikes down one enemy unit in {0} landing on it", settings.TowerStrikeEvery);
    case NodeType::FORGE:
        return fmt::format("FORGE: makes units {0:g} times as fast but is never upgraded",
                           std::round(10.0f / settings.ForgeSpawnDelayFactor) / 10.0f);
    case NodeType::SHIELD:
        return fmt::format("SHIELD: takes {0:g} % of the damage but makes no units",
                           std::round(settings.ShieldDamageFactor * 100.0f));
    case NodeType::BUILD:
    case NodeType::TRANSIT: return {};
    }
    return {};
}

}  // namespace Gameplay::Map
