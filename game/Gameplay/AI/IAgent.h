#pragma once
// The bot as its states see it: what it knows of the map and of itself, and the two decisions the
// states may change (the next action, the target level of upgrade passes).
#include "Core/RaceType.h"
#include "Gameplay/AI/BotActionType.h"
#include "Gameplay/Map/IMapController.h"

#include <cstdint>

namespace Gameplay::AI {

class IAgent {
public:
    virtual ~IAgent() = default;

    // Whether an attack may send units to the bot's own nodes.
    virtual bool IsCanThrowToMyNodes() const = 0;
    virtual Map::IMapController& Map() const = 0;
    // What the bot does after its next accumulation.
    virtual BotActionType NextActionType() const = 0;
    // Total units in the bot's nodes, read anew on every call.
    virtual int32_t UnitsNumber() const = 0;
    // The warrior level, as a number, that upgrade passes aim at.
    virtual int32_t TargetLevel() const = 0;
    // Average units per own node at which the bot acts.
    virtual int32_t UnitsPerNodeThreshold() const = 0;
    virtual Core::RaceType MyRace() const = 0;
    // Switches NextActionType to the other action.
    virtual void ChangeNextAction() = 0;
    // Raises TargetLevel by one, at most TOP.
    virtual void UpdateTargetLevel() = 0;

protected:
    IAgent() = default;
    IAgent(const IAgent&) = default;
    IAgent& operator=(const IAgent&) = default;
};

}  // namespace Gameplay::AI
