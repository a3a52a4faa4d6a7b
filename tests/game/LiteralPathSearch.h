/*
 * Searches the nodes held by the start node's owner, breadth first in queue order, while keeping
 * the lowest cost found for each record. The queue is not sorted by cost and the search stops when
 * the end node comes out of it, so the route need not be the cheapest; a match with PathManager
 * depends on the order of these steps. TryGetPath resets the records, links them through
 * PreviousNodeIndex and lets BuildPath follow the links back. Each node's Index() has to equal its
 * place in the vector, because records and nodes are also looked up by subscript.
 */
#pragma once
// The game's path search written out as plainly as it is described: records found by scanning
// the record array, queue and closed-list membership by scanning, neighbour sequences rebuilt on
// every walk, nothing kept between searches. It is slow on purpose: tests and the benchmark use
// it as the reference that PathManager must match path for path.
#include "Gameplay/Map/INode.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Testing {

class LiteralPathSearch {
public:
    static constexpr int MOVE_STREIGHT_COST = 10;
    static constexpr int MOVE_DIAGONAL_COST = 14;

    // The nodes are not owned and have to outlive the search. Index and position are copied here,
    // so a node moved later is still searched at its old place.
    explicit LiteralPathSearch(std::vector<Gameplay::Map::INode*> nodes) : _nodes(std::move(nodes)) {
        for (Gameplay::Map::INode* node : _nodes) _nodeInfos.emplace_back(node->Index(), node->MyPosition(), node);
    }

    // `path` is cleared; on success it holds the route as PathManager gives it.
    bool TryGetPath(const Gameplay::Map::INode& start, const Gameplay::Map::INode& end,
                    std::vector<Gameplay::Map::INode*>& path) {
        path.clear();
        const Core::RaceType race = start.MyOwner();
        ResetNodeInfo(race, GetNodeInfo(end.Index()));
        NodeInfo& startNode = GetNodeInfo(start.Index());
        // Has to follow the reset, which sets each cost to the maximum.
        startNode.GCost = 0.0f;
        NodeInfo& endNode = GetNodeInfo(end.Index());

        std::deque<NodeInfo*> openQueue;
        std::vector<NodeInfo*> closedList;
        openQueue.push_back(&startNode);
        while (!openQueue.empty()) {
            NodeInfo* current = openQueue.front();
            openQueue.pop_front();
            // When start and end are the same node this holds at once, and the path is that single
            // node.
            if (current->Index == endNode.Index) {
                BuildPath(startNode, endNode, path);
                return true;
            }
            closedList.push_back(current);
            for (NodeInfo* neighbour : GetInfoNodeNeighbours(*current)) {
                if (Contains(closedList, neighbour)) continue;
                // The end is queued before the walkable test, so a node of another owner can be
                // reached but not passed through. Each node expanded before the end is dequeued
                // relinks it, so the last such neighbour becomes the final step. Extra queue
                // entries do no harm, as the first one ends the search.
                if (neighbour == &endNode) {
                    neighbour->PreviousNodeIndex = current->Index;
                    openQueue.push_back(neighbour);
                }
                if (!neighbour->IsWalkable) continue;
                const float g = current->GCost + CalculateDistance(current->Position, neighbour->Position);
                // On equal cost the earlier link stays. A node already queued gets the better cost
                // but keeps its place.
                if (g < neighbour->GCost) {
                    neighbour->PreviousNodeIndex = current->Index;
                    neighbour->GCost = g;
                    if (!Contains(openQueue, neighbour)) openQueue.push_back(neighbour);
                }
            }
        }
        return false;
    }

private:
    struct NodeInfo {
        NodeInfo(int index, glm::vec3 position, const Gameplay::Map::INode* node)
            : Index(index), PreviousNodeIndex(index), Position(position), Node(node) {}

        // Walked afresh every time, like a lazily evaluated sequence over the node's neighbours.
        std::vector<int> NeighborIndexes() const {
            std::vector<int> indexes;
            for (const Gameplay::Map::INode& neighbour : Node->Neighbours()) indexes.push_back(neighbour.Index());
            return indexes;
        }

        int Index;
        bool IsWalkable = false;
        float GCost = 0.0f;
        float HCost = 0.0f;
        int PreviousNodeIndex;
        glm::vec3 Position;
        const Gameplay::Map::INode* Node;
    };

    template <typename Container>
    static bool Contains(const Container& items, const NodeInfo* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    // Height is ignored. For dx 3 and dz 1 the result is 14 * 1 + 10 * 2 = 34.
    static float CalculateDistance(const glm::vec3& start, const glm::vec3& end) {
        const float dx = std::abs(start.x - end.x);
        const float dz = std::abs(start.z - end.z);
        return static_cast<float>(MOVE_DIAGONAL_COST) * std::min(dx, dz) +
               static_cast<float>(MOVE_STREIGHT_COST) * std::abs(dx - dz);
    }

    NodeInfo& GetNodeInfo(int index) {
        auto found = std::find_if(_nodeInfos.begin(), _nodeInfos.end(),
                                  [index](const NodeInfo& info) { return info.Index == index; });
        if (found == _nodeInfos.end()) throw std::invalid_argument("no record for this index");
        return *found;
    }

    // The result keeps the order of Neighbours(), which decides the queue order and so the route.
    // An index without a record is skipped, whereas GetNodeInfo throws.
    std::vector<NodeInfo*> GetInfoNodeNeighbours(const NodeInfo& currentNode) {
        std::vector<NodeInfo*> neighbours;
        for (int index : currentNode.NeighborIndexes())
            for (NodeInfo& info : _nodeInfos)
                if (&info != &currentNode && info.Index == index) neighbours.push_back(&info);
        return neighbours;
    }

    void ResetNodeInfo(Core::RaceType race, const NodeInfo& end) {
        for (NodeInfo& info : _nodeInfos) {
            info.IsWalkable = race == _nodes[info.Index]->MyOwner();
            info.GCost = std::numeric_limits<float>::max();
            info.HCost = CalculateDistance(info.Position, end.Position);
        }
    }

    // Collects from the end backwards and then reverses. The start is left out: links 0, 4, 7 give
    // the path 4, 7.
    void BuildPath(const NodeInfo& start, const NodeInfo& end, std::vector<Gameplay::Map::INode*>& path) {
        path.push_back(_nodes[end.Index]);
        const NodeInfo* current = &end;
        while (current->Index != start.Index) {
            current = &_nodeInfos[current->PreviousNodeIndex];
            if (current != &start) path.push_back(_nodes[current->Index]);
        }
        std::reverse(path.begin(), path.end());
    }

    std::vector<Gameplay::Map::INode*> _nodes;
    // Not resized after construction, so the record pointers in the queue and the closed list stay
    // valid.
    std::vector<NodeInfo> _nodeInfos;
};

}  // namespace Testing
