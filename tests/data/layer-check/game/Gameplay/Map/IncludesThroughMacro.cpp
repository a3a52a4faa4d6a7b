// An include through a macro.
#define NODE_HEADER "Gameplay/Map/MapNode.h"
#include NODE_HEADER
