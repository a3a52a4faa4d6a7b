#pragma once
// Lets the tutorial hear that units were moved, a node was upgraded or changed hands, without
// reaching the map itself. It lives in the global namespace, as the tutorial expects it there.
#include "Core/RaceType.h"
#include "engine/core/Signal.h"

class IMapControllerInfo {
public:
    virtual ~IMapControllerInfo() = default;

    // After units were sent straight to an adjacent node.
    virtual Engine::Signal<>& MoveUnitsEvent() = 0;
    // After every upgrade request that passed its owner check, whether or not the level rose.
    virtual Engine::Signal<>& UpgradeUnitEvent() = 0;
    // After an upgrade request that raised the node's level (raised after UpgradeUnitEvent).
    virtual Engine::Signal<>& UpgradeStartedEvent() = 0;
    // After units were sent along a path.
    virtual Engine::Signal<>& MoveGroupUnitsEvent() = 0;
    // A node changed hands: its index and its new owner.
    virtual Engine::Signal<int, Core::RaceType>& NodeTakenEvent() = 0;

protected:
    IMapControllerInfo() = default;
    IMapControllerInfo(const IMapControllerInfo&) = default;
    IMapControllerInfo& operator=(const IMapControllerInfo&) = default;
};
