#pragma once
// The read-only face of a node's statistics, through which the node view reads the counters and
// hears of every change. Members follow the order in which the contract lists them.
#include "Core/RaceType.h"
#include "engine/core/Signal.h"

namespace Gameplay::Map {

class INodeInfo {
public:
    virtual ~INodeInfo() = default;

    // Capacity at the current level.
    virtual int MaxUnitAmount() const = 0;
    // A manual upgrade is allowed now.
    virtual bool IsCanUpgrade() const = 0;
    // The current level as a number, BASE = 0 .. TOP = 4.
    virtual int Level() const = 0;
    // The number of TOP, always 4.
    virtual int MaxLevel() const = 0;
    virtual int UnitCount() const = 0;
    virtual Core::RaceType RaceOwner() const = 0;
    // Raised with the statistics after every change of owner, level or unit count.
    virtual Engine::Signal<INodeInfo&>& UpdateStatsEvent() = 0;

protected:
    INodeInfo() = default;
    INodeInfo(const INodeInfo&) = default;
    INodeInfo& operator=(const INodeInfo&) = default;
};

}  // namespace Gameplay::Map
