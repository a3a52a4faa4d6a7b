// The engine climbs into the game.
#include "../../game/Gameplay/Map/MapNode.h"
