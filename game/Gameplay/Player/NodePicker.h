#pragma once
// Which node a touch means. A finger is broad and a hex on a phone is small, so a touch need not
// land on the node's collider: a press takes the player's own node under the finger or, failing
// that, the player's nearest node whose centre lies within REACH of the touch; a move or a release
// takes the node under the finger or, failing that, the nearest node of any owner within REACH.
// A touch at a node's centre always means that node, exactly as a ray cast against the node
// colliders finds it, so gestures aimed at centres (the autoplayer's, a scenario's) are read as
// they always were.
//
// REACH is measured on the logical canvas: 61 logical pixels are 22 CSS pixels on a phone 390 CSS
// pixels wide (the canvas is 1080 across), half of a 44-pixel target, and 30 pixels in the
// desktop's 540-pixel window. It never grows with the zoom, so a zoomed-in board gives every
// node a target of its own.
#include "Gameplay/Map/INode.h"
#include "Gameplay/Map/NodeRange.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <glm/vec2.hpp>

namespace Gameplay::Player {

class NodePicker {
public:
    static constexpr float REACH = 61.0f;  // logical pixels from a node's centre on the screen

    // `nodes`: every node of the map; `rayDistance`: how far a touch's ray reaches (world units).
    NodePicker(Engine::Camera* camera, Map::NodeRange nodes, float rayDistance);

    // The node whose collider is under the point, within the ray distance; null when none.
    Map::INode* Under(glm::vec2 screenPoint) const;
    // The node of `owner` under the point, else the nearest of `owner`'s within reach; else the
    // node under the point whatever its owner (so that a press on a foreign node can be told
    // apart from a press on empty ground), or null.
    Map::INode* PickOwn(glm::vec2 screenPoint, Core::RaceType owner) const;
    // The node under the point, else the nearest node within reach, or null.
    Map::INode* PickAny(glm::vec2 screenPoint) const;

private:
    Map::INode* NearestWithinReach(glm::vec2 screenPoint, Map::NodeRange candidates) const;

    Engine::Ref<Engine::Camera> _camera;
    Map::NodeRange _nodes;
    float _rayDistance;
};

}  // namespace Gameplay::Player
