#pragma once
// What a player or the bot may ask of the whole map. Requests that are not allowed are refused
// silently: nothing happens, and the request's answer says why, for the player's feedback.
// Operations follow the order in which the contract lists them.
#include "Core/RaceType.h"
#include "Core/SendRefusal.h"
#include "Core/UpgradeRefusal.h"
#include "Gameplay/Map/INode.h"
#include "Gameplay/Map/NodeRange.h"

namespace Gameplay::Map {

class IMapController {
public:
    virtual ~IMapController() = default;

    // When `node` is present and owned by `initiatorRace`: asks it to TryUpgrade, then raises
    // UpgradeUnitEvent whether or not the level rose, and UpgradeStartedEvent when it did.
    // Returns why the level did not rise, or NONE when it did; callers may ignore it.
    virtual Core::UpgradeRefusal TryUpgradeNode(INode* node, Core::RaceType initiatorRace) = 0;
    // Sends units from `from` (above BASE, holding the configured minimum, restored) straight to
    // an adjacent `to`, or along a path of `from`'s owner's nodes; otherwise, and for `to` equal
    // to `from`, does nothing. Returns why nothing was sent, or NONE; callers may ignore it.
    virtual Core::SendRefusal TryMoveUnitsToNode(INode& from, INode& to) = 0;
    // Tints every neighbour of `selectedNode` when it is owned by `initiatorRace`.
    virtual void ShowNeighbourNodes(INode& selectedNode, Core::RaceType initiatorRace) = 0;
    // Returns every node to its main colour.
    virtual void HideNeighbourNodes() = 0;
    // Returns every node to its main colour and switches every outline highlight off.
    virtual void ResetHighlightNodes() = 0;
    // Tints `node` when it, or one of its neighbours, is owned by `nodeMyOwner`.
    virtual void TryShowNode(INode& node, Core::RaceType nodeMyOwner) = 0;
    // Sum of UnitCount over the nodes owned by `myRace`.
    virtual int GetUnitsCount(Core::RaceType myRace) const = 0;
    // The nodes owned by `targetRace`, in node-array order; each node's owner is tested when the
    // walk reaches it.
    virtual NodeRange GetNodes(Core::RaceType targetRace) const = 0;

protected:
    IMapController() = default;
    IMapController(const IMapController&) = default;
    IMapController& operator=(const IMapController&) = default;
};

}  // namespace Gameplay::Map
