#pragma once
// What stands on a hex besides its warrior and tells the node's kind at a glance: planks and rails
// for a TRANSIT node (a bridge, with no warrior on it), a stone tower with battlements at the back
// for a TOWER, a chimney with a glowing mouth and an anvil for a FORGE, and a tall shield plate
// with a boss for a SHIELD. A BUILD node has nothing. Made of boxes in the hex's own frame (its
// top face at y = 0, north along +z, the camera looking north), kept clear of the middle where
// the warrior stands and of the south, where the overlay sits.
#include "Core/NodeType.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace Models {

class NodeKindModel {
public:
    // Slot 0: the body (wood, stone, iron); slot 1: the accent (rails, battlements, the fire, the boss).
    static constexpr uint32_t BodySlot = 0;
    static constexpr uint32_t AccentSlot = 1;

    // The kind's mesh, or null for a kind drawn by the hex alone.
    static std::shared_ptr<const Engine::Mesh> Build(Core::NodeType type);
    static Engine::Color BodyColor(Core::NodeType type);
    static Engine::Color AccentColor(Core::NodeType type);
};

}  // namespace Models
