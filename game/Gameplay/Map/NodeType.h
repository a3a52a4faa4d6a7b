#pragma once
// What a node does besides holding units: a BUILD node produces them, a TRANSIT node never does.
// A header of its own so that the node's statistics can keep it without the node component;
// the node component names it MapNode::NodeType.
#include <cstdint>

namespace Gameplay::Map {

enum class NodeType : int32_t { BUILD = 0, TRANSIT = 1 };

}  // namespace Gameplay::Map
