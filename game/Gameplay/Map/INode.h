#pragma once
// One hex node as the rest of the game sees it: the player controller, the bot, the path finder,
// the map controller and the node view hold nodes only through this face, never the component
// behind it. Members follow the order in which the node's contract lists them.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/ColorPair.h"
#include "Gameplay/Map/NodeRange.h"
#include "Services/Data/GameSettings/MoveUnitSettings.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Gameplay::Map {

class INode {
public:
    using MoveUnitSettings = Services::Data::GameSettings::MoveUnitSettings;

    virtual ~INode() = default;

    // False during the cool-down after the node sent units.
    virtual bool IsRestored() const = 0;
    // Position in the map's node array.
    virtual int Index() const = 0;
    virtual Core::WarriorLevel MyLevel() const = 0;
    // The node's statistics allow a manual upgrade now.
    virtual bool IsCanUpgrade() const = 0;
    virtual int UnitCount() const = 0;
    // World position of the node's scene object.
    virtual glm::vec3 MyPosition() const = 0;
    // NONE for an unowned node.
    virtual Core::RaceType MyOwner() const = 0;
    // Adjacent nodes in the order of the six search directions; never the node itself. Fixed
    // once the map is initialised.
    virtual NodeRange Neighbours() const = 0;
    virtual Engine::Transform& MyTransform() const = 0;

    // Raised with the node whenever IsRestored is assigned, and when its model is replaced while
    // it is not restored.
    virtual Engine::Signal<INode&>& ChangeRestoreStateEvent() = 0;
    // Raised with the whole seconds left of the cool-down: when it starts, then once a second.
    virtual Engine::Signal<int>& ChangeRestoreTimeEvent() = 0;

    // Tints the hex with the pair's albedo over `duration` seconds; the remembered main colour
    // stays as it was.
    virtual void ChangeColor(const ColorPair& colorTuple, float duration) = 0;
    // One unit arrives; `source` is the transform of the node it came from, or null for a unit
    // made on the spot.
    virtual void AddUnit(Core::RaceType unitRace, Core::WarriorLevel warriorLevel, Engine::Transform* source) = 0;
    // Sends a share of the units straight to the adjacent node `to`. The node keeps its own copy
    // of the settings.
    virtual void MoveUnitsToNode(INode& to, const MoveUnitSettings& movingSetting) = 0;
    // Raises the node one level when IsCanUpgrade; otherwise does nothing.
    virtual void TryUpgrade() = 0;
    virtual void EnableHighlight(bool isActive) = 0;
    // Sends a share of the units hop by hop along `path`: the first hop first, the target last,
    // this node excluded; at least two entries. The node keeps its own copy of the path.
    virtual void MoveUnitsAlongPath(const std::vector<INode*>& path,
                                    const MoveUnitSettings& transferSettingsMoveSettings) = 0;
    // End-of-level pose; stops the node's transfers.
    virtual void ShowWin() = 0;

protected:
    INode() = default;
    INode(const INode&) = default;
    INode& operator=(const INode&) = default;
};

}  // namespace Gameplay::Map
