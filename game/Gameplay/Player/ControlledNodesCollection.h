#pragma once
// The player controller's memory of the current gesture: the source nodes gathered so far, the
// node last under the finger and the node last pressed. The node last pressed outlives the
// gesture, since a double tap is measured against it. The node last under the finger is forgotten
// when a new press begins: remembered into the next gesture, it would be taken for "already
// hovered" and a drag moving first onto it would neither gather nor outline it. Nodes are scene
// objects, so they are held by Ref.
#include "Gameplay/Map/INode.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Gameplay::Player {

class ControlledNodesCollection {
public:
    using INode = Map::INode;

    // The node of the last press on an own node; never cleared.
    Engine::Ref<INode> PreviousSelectedNode;

    const std::vector<Engine::Ref<INode>>& SelectedNodes() const { return _selectedNodes; }
    INode* PreviousDestinationNode() const { return _previousDestinationNode.Get(); }

    // Appends without a duplicate check.
    void Add(INode& node);
    // Empties the selection only; the remembered destination and pressed node stay.
    void Reset();
    void SetDestinationNode(INode& node);
    // A new press: no node has been under the finger yet.
    void ForgetDestinationNode();
    bool IsSelectedNodeExist() const;
    bool IsDestinationNodeExist() const;
    bool IsNodeOnList(const INode* node) const;
    bool IsPreviousSelectedNode(const INode* node) const;

private:
    std::vector<Engine::Ref<INode>> _selectedNodes;
    Engine::Ref<INode> _previousDestinationNode;
};

}  // namespace Gameplay::Player
