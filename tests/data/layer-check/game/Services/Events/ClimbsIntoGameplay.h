// Services climb up into Gameplay.
#include "../../Gameplay/Map/MapNode.h"
