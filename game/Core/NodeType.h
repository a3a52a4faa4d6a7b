#pragma once
// What a node does besides holding units. A BUILD node produces them and a TRANSIT node (a road
// or a bridge) never does; the other kinds each add one rule, kept in NodeKindRules. A header of
// its own so that the node's statistics can keep it without the node component; the node
// component names it MapNode::NodeType.
#include <cstdint>

namespace Core {

enum class NodeType : int32_t {
    BUILD = 0,
    TRANSIT = 1,
    TOWER = 2,   // strikes down some of the enemy units that land on it
    FORGE = 3,   // produces faster and is never upgraded
    SHIELD = 4,  // takes half the damage and produces nothing
};

}  // namespace Core
