#pragma once
// Finds the chain of nodes along which a group of units travels to a node that is not adjacent
// to its sender. Units pass only through nodes of the sender's race; the target may have any
// owner. The search is a first-in, first-out label-correcting walk over the node graph with
// straight and diagonal step costs of 10 and 14 that stops the first time the target leaves the
// queue, so its path runs through own nodes but is not necessarily the cheapest one.
//
// The map builds one manager when the level starts and asks it for a path on every distant send.
// Each search is linear in the nodes it touches: a node's search record sits at its Index, queue
// and closed membership are flags on the record, step costs are worked out once at construction,
// and the queue is a buffer sized to the node count. Nothing is allocated per search beyond the
// returned path.
#include "Gameplay/Map/INode.h"
#include "Gameplay/Map/NodeRange.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Gameplay::Map::Pathfinding {

class PathManager {
public:
    static constexpr int MOVE_STREIGHT_COST = 10;
    static constexpr int MOVE_DIAGONAL_COST = 14;
    static constexpr int UNREACHABLE = -1;

    // `nodes`: every node of the map, each at the position given by its Index, with final
    // neighbour lists. Throws std::invalid_argument when a node's Index is not its position or a
    // neighbour is not one of `nodes`.
    explicit PathManager(NodeRange nodes);

    // Fills `path` with the route from the first hop after `start` to `end`, both included, and
    // returns true; leaves `path` empty and returns false when no route through nodes of
    // `start`'s owner exists. Throws std::invalid_argument for a node that is not on this map.
    bool TryGetPath(const INode& start, const INode& end, std::vector<INode*>& path);

    // For every node, the fewest hops from it to `end` through nodes of `race`, the nodes a path
    // of `race` may pass (1 for such a neighbour of `end`), or UNREACHABLE; `end` itself is
    // UNREACHABLE. Fills `hops`, sized to the node count. A node reaches `end` here exactly when
    // TryGetPath finds it a route, which may take more hops: that search stops at the first route
    // it takes out of its queue. Throws std::invalid_argument for a node that is not on this map.
    void FewestHopsTo(const INode& end, Core::RaceType race, std::vector<int>& hops);

    // Octile distance on the map plane (x-z), unrounded.
    static float CalculateDistance(const glm::vec3& start, const glm::vec3& end);

private:
    // One step from a node to a neighbour, with its cost worked out when the manager is built.
    struct NeighbourStep {
        int Index;
        float Cost;
    };
    // The search record of one node.
    struct NodeInfo {
        int FirstStep = 0;
        int StepCount = 0;
        float GCost = 0.0f;
        int PreviousNodeIndex = 0;
        bool IsWalkable = false;
        bool IsQueued = false;
        bool IsClosed = false;
    };

    void ResetNodeInfo(Core::RaceType race);
    int CheckedIndex(const INode& node) const;
    void Enqueue(int index);
    void Expand(int currentIndex, int endIndex);
    void BuildPath(int startIndex, int endIndex, std::vector<INode*>& path) const;

    std::vector<INode*> _nodes;
    std::vector<NodeInfo> _nodeInfos;
    std::vector<NeighbourStep> _steps;
    std::vector<int> _openQueue;
    int _queueHead = 0;
    int _queueTail = 0;
};

}  // namespace Gameplay::Map::Pathfinding
