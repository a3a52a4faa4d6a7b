// The ray cast under the finger and the nearest centre within reach.
#include "Gameplay/Player/NodePicker.h"

#include "Util/RaycastUtil.h"

#include <glm/geometric.hpp>

namespace Gameplay::Player {

NodePicker::NodePicker(Engine::Camera* camera, Map::NodeRange nodes, float rayDistance)
    : _camera(camera), _nodes(nodes), _rayDistance(rayDistance) {}

Map::INode* NodePicker::Under(glm::vec2 screenPoint) const {
    // Without a camera there is no ray to cast, so every pick comes back null.
    if (!_camera) return nullptr;
    Map::INode* node = nullptr;
    Util::RaycastUtil::TryGetComponent(_camera->ScreenPointToRay(screenPoint), node, _rayDistance, false);
    return node;
}

// The player's own node wins even over a foreign collider: a press on a foreign node 40 pixels
// from an own centre picks the own node. The foreign one is returned only when no own centre is
// within reach.
Map::INode* NodePicker::PickOwn(glm::vec2 screenPoint, Core::RaceType owner) const {
    Map::INode* under = Under(screenPoint);
    if (under && under->MyOwner() == owner) return under;
    if (Map::INode* near = NearestWithinReach(screenPoint, _nodes.OwnedBy(owner))) return near;
    return under;
}

Map::INode* NodePicker::PickAny(glm::vec2 screenPoint) const {
    if (Map::INode* under = Under(screenPoint)) return under;
    return NearestWithinReach(screenPoint, _nodes);
}

Map::INode* NodePicker::NearestWithinReach(glm::vec2 screenPoint, Map::NodeRange candidates) const {
    if (!_camera) return nullptr;
    Map::INode* nearest = nullptr;
    // Starting at REACH makes the limit and the best distance so far one test. With centres at 50,
    // 30 and 45 pixels, 50 is taken, 30 replaces it and 45 is skipped. A centre at exactly 61
    // still counts, and of two equal distances the later candidate wins.
    float nearestDistance = REACH;
    for (Map::INode& node : candidates) {
        const glm::vec3 centre = _camera->WorldToScreenPoint(node.MyPosition());
        if (centre.z <= 0.0f) continue;  // behind the camera
        const float distance = glm::distance(glm::vec2(centre), screenPoint);
        if (distance > nearestDistance) continue;
        nearest = &node;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace Gameplay::Player
