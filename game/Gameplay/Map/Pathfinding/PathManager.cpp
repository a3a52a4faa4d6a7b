// The path search over flat, index-addressed records. It yields the same path, step for step, as
// the plain description of the search (records found by scanning, list membership by scanning):
// every decision that one makes is made here in the same order, only found in constant time.
#include "Gameplay/Map/Pathfinding/PathManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Gameplay::Map::Pathfinding {

PathManager::PathManager(NodeRange nodes) {
    for (INode& node : nodes) _nodes.push_back(&node);
    const int count = static_cast<int>(_nodes.size());
    _nodeInfos.resize(_nodes.size());
    _openQueue.resize(_nodes.size());
    for (int i = 0; i < count; ++i) {
        if (_nodes[i]->Index() != i)
            throw std::invalid_argument("PathManager: the node at position " + std::to_string(i) + " has Index " +
                                        std::to_string(_nodes[i]->Index()) + ".");
    }
    for (int i = 0; i < count; ++i) {
        NodeInfo& info = _nodeInfos[i];
        info.PreviousNodeIndex = i;
        info.FirstStep = static_cast<int>(_steps.size());
        const glm::vec3 position = _nodes[i]->MyPosition();
        for (const INode& neighbour : _nodes[i]->Neighbours()) {
            const int index = neighbour.Index();
            if (index < 0 || index >= count || _nodes[index] != &neighbour)
                throw std::invalid_argument("PathManager: a neighbour of node " + std::to_string(i) +
                                            " is not a node of this map.");
            // A node is never its own neighbour on the way.
            if (index != i) _steps.push_back({index, CalculateDistance(position, neighbour.MyPosition())});
        }
        info.StepCount = static_cast<int>(_steps.size()) - info.FirstStep;
    }
}

float PathManager::CalculateDistance(const glm::vec3& start, const glm::vec3& end) {
    const float dx = std::abs(start.x - end.x);
    const float dz = std::abs(start.z - end.z);
    return static_cast<float>(MOVE_DIAGONAL_COST) * std::min(dx, dz) +
           static_cast<float>(MOVE_STREIGHT_COST) * std::abs(dx - dz);
}

int PathManager::CheckedIndex(const INode& node) const {
    const int index = node.Index();
    if (index < 0 || index >= static_cast<int>(_nodes.size()) || _nodes[index] != &node)
        throw std::invalid_argument("PathManager: node with Index " + std::to_string(index) +
                                    " is not a node of this map.");
    return index;
}

void PathManager::ResetNodeInfo(Core::RaceType race) {
    for (size_t i = 0; i < _nodeInfos.size(); ++i) {
        NodeInfo& info = _nodeInfos[i];
        info.IsWalkable = _nodes[i]->MyOwner() == race;
        info.GCost = std::numeric_limits<float>::max();
        info.IsQueued = false;
        info.IsClosed = false;
        // PreviousNodeIndex keeps the last search's value: the path only reads records that this
        // search has written.
    }
    _queueHead = 0;
    _queueTail = 0;
}

void PathManager::Enqueue(int index) {
    // Every node but the target is queued at most once per search (a dequeued node is closed),
    // and the target only once before it ends the search: the buffer never overflows.
    _openQueue[_queueTail++] = index;
    _nodeInfos[index].IsQueued = true;
}

bool PathManager::TryGetPath(const INode& start, const INode& end, std::vector<INode*>& path) {
    path.clear();
    const int startIndex = CheckedIndex(start);
    const int endIndex = CheckedIndex(end);
    ResetNodeInfo(start.MyOwner());
    _nodeInfos[startIndex].GCost = 0.0f;
    Enqueue(startIndex);
    while (_queueHead < _queueTail) {
        const int currentIndex = _openQueue[_queueHead++];
        _nodeInfos[currentIndex].IsQueued = false;
        if (currentIndex == endIndex) {
            BuildPath(startIndex, endIndex, path);
            return true;
        }
        _nodeInfos[currentIndex].IsClosed = true;
        Expand(currentIndex, endIndex);
    }
    return false;
}

// Breadth first, outward from `end`, over the walkable nodes; the queue holds each node once.
void PathManager::FewestHopsTo(const INode& end, Core::RaceType race, std::vector<int>& hops) {
    const int endIndex = CheckedIndex(end);
    ResetNodeInfo(race);
    hops.assign(_nodes.size(), UNREACHABLE);
    const auto reachFrom = [&](int index) {
        const int count = index == endIndex ? 1 : hops[static_cast<size_t>(index)] + 1;
        const NodeInfo& info = _nodeInfos[static_cast<size_t>(index)];
        const NeighbourStep* step = _steps.data() + info.FirstStep;
        for (const NeighbourStep* last = step + info.StepCount; step != last; ++step) {
            if (step->Index == endIndex || !_nodeInfos[step->Index].IsWalkable ||
                hops[static_cast<size_t>(step->Index)] != UNREACHABLE)
                continue;
            hops[static_cast<size_t>(step->Index)] = count;
            Enqueue(step->Index);
        }
    };
    reachFrom(endIndex);
    while (_queueHead < _queueTail) reachFrom(_openQueue[_queueHead++]);
}

void PathManager::Expand(int currentIndex, int endIndex) {
    const NodeInfo& current = _nodeInfos[currentIndex];
    const NeighbourStep* step = _steps.data() + current.FirstStep;
    for (const NeighbourStep* last = step + current.StepCount; step != last; ++step) {
        NodeInfo& neighbour = _nodeInfos[step->Index];
        if (neighbour.IsClosed) continue;
        // The target takes its predecessor from the last node that saw it, whatever the cost,
        // and waits in the queue from the first time it is seen.
        if (step->Index == endIndex) {
            neighbour.PreviousNodeIndex = currentIndex;
            if (!neighbour.IsQueued) Enqueue(endIndex);
        }
        if (!neighbour.IsWalkable) continue;
        const float cost = current.GCost + step->Cost;
        if (cost < neighbour.GCost) {
            neighbour.PreviousNodeIndex = currentIndex;
            neighbour.GCost = cost;
            if (!neighbour.IsQueued) Enqueue(step->Index);
        }
    }
}

void PathManager::BuildPath(int startIndex, int endIndex, std::vector<INode*>& path) const {
    path.push_back(_nodes[endIndex]);
    int current = endIndex;
    while (current != startIndex) {
        current = _nodeInfos[current].PreviousNodeIndex;
        if (current != startIndex) path.push_back(_nodes[current]);
    }
    std::reverse(path.begin(), path.end());
}

}  // namespace Gameplay::Map::Pathfinding
