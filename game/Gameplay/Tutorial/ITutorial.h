#pragma once
// What a tutorial lesson may ask of its tutorial: the map's event source, through which it hears
// that the player carried out the gesture it teaches, and the player's race, which tells the
// player's own captures from anyone else's.
#include "Core/RaceType.h"
#include "Gameplay/Map/IMapControllerInfo.h"

namespace Gameplay::Tutorial {

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual IMapControllerInfo& MapInfo() const = 0;
    virtual Core::RaceType PlayerRace() const = 0;

protected:
    ITutorial() = default;
    ITutorial(const ITutorial&) = default;
    ITutorial& operator=(const ITutorial&) = default;
};

}  // namespace Gameplay::Tutorial
