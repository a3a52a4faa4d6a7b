#pragma once
// The map as the autoplayer sees it when it decides: every node's owner, level, units, capacity
// and whether it may send, read afresh on Refresh, with the fixed neighbour lists and what a
// player works out by looking (what one arriving unit takes off a node, how many units a node
// will have produced in a while, how many hops through own nodes lead to a target, how long a
// send takes). The rules behind those answers are the map's own: the view asks the map and its
// nodes. It only reads the map; acting on it is left to touches.
#include "Core/RaceType.h"
#include "Core/SendRefusal.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Map/Pathfinding/PathManager.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Gameplay::AI {

struct AutoNode {
    Core::RaceType Owner = Core::RaceType::NONE;
    Core::WarriorLevel Level = Core::WarriorLevel::BASE;
    bool Produces = false;  // of a producing kind; it produces while owned and above BASE
    int Units = 0;
    int Capacity = 0;
    int UpgradeCost = 0;
    bool CanUpgrade = false;
    bool AtTopLevel = false;
    int SendAmount = 0;                                   // units a send from it takes now
    Core::SendRefusal Refusal = Core::SendRefusal::NONE;  // of a send by the player
    glm::vec3 Position{0.0f};
    std::vector<int> Neighbours;  // fixed once the map is initialised
};

class AutoMapView {
public:
    static constexpr int UNREACHABLE = Gameplay::Map::Pathfinding::PathManager::UNREACHABLE;

    AutoMapView(Gameplay::Map::MapController& map, Core::RaceType me);

    // Reads every node's state; false when the map is gone. The questions below that go to the
    // map need a Refresh that returned true in the same frame.
    bool Refresh();

    Core::RaceType Me() const { return _me; }
    int Count() const { return static_cast<int>(_nodes.size()); }
    const AutoNode& Node(int index) const { return _nodes[static_cast<size_t>(index)]; }

    bool IsMine(int index) const { return Node(index).Owner == _me; }
    // Owned by a race that fights back: neither this player, nor NEUTRAL, nor nobody.
    bool IsEnemy(int index) const;
    bool HasEnemyNeighbour(int index) const;
    // Every neighbour is an own node: nothing can reach it but through the player's own land.
    bool IsInterior(int index) const;

    // The map would take a send from the node now, and it would move at least one unit.
    bool CanSend(int index) const;
    int SendAmount(int index) const { return Node(index).SendAmount; }

    // Defender units that one unit of `attacker` at `level` takes off `defender` on average,
    // counted as the node counts damage: it accumulates until it reaches one unit, the whole units
    // go and the rest is dropped.
    float RemovalPerUnit(int defender, Core::RaceType attacker, Core::WarriorLevel level) const;
    // What the enemy neighbours of own node `index` would take off it if each sent its share now.
    float EnemyPressure(int index) const;
    // Units `index` will hold `seconds` from now by its own production, capacity included.
    int UnitsAfter(int index, float seconds) const;
    // Seconds from a send of `amount` units leaving to its last unit landing `hops` nodes away.
    float TransferSeconds(int amount, int hops) const { return _map->TransferSeconds(amount, hops); }

    // For every node, the fewest hops a send from it takes to reach `target` through own nodes (1
    // for an own neighbour of the target), or UNREACHABLE; fills `hops`, sized to the node count.
    void HopsTo(int target, std::vector<int>& hops) const;

private:
    Engine::Ref<Gameplay::Map::MapController> _map;
    Core::RaceType _me;
    std::vector<AutoNode> _nodes;
};

}  // namespace Gameplay::AI
