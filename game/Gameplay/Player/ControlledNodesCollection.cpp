// The gesture memory of the player controller.
#include "Gameplay/Player/ControlledNodesCollection.h"

#include <algorithm>

namespace Gameplay::Player {

// A node added twice sits in the list twice until Reset, so a caller that wants each source once
// must ask IsNodeOnList first.
void ControlledNodesCollection::Add(INode& node) { _selectedNodes.emplace_back(node); }

void ControlledNodesCollection::Reset() { _selectedNodes.clear(); }

void ControlledNodesCollection::SetDestinationNode(INode& node) { _previousDestinationNode = node; }

// Emptying the Ref makes IsDestinationNodeExist answer false until the next SetDestinationNode.
void ControlledNodesCollection::ForgetDestinationNode() { _previousDestinationNode = nullptr; }

bool ControlledNodesCollection::IsSelectedNodeExist() const { return !_selectedNodes.empty(); }

bool ControlledNodesCollection::IsDestinationNodeExist() const { return static_cast<bool>(_previousDestinationNode); }

bool ControlledNodesCollection::IsNodeOnList(const INode* node) const {
    return node && std::any_of(_selectedNodes.begin(), _selectedNodes.end(),
                               [node](const Engine::Ref<INode>& selected) { return selected.Get() == node; });
}

// Before the first press PreviousSelectedNode is empty and its Get gives null, so without the null
// check a null `node` would count as a match.
bool ControlledNodesCollection::IsPreviousSelectedNode(const INode* node) const {
    return node && PreviousSelectedNode.Get() == node;
}

}  // namespace Gameplay::Player
