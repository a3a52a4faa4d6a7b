// Breaks no rule: a relative include inside its own layer and the engine's own headers.
#include "../core/World.h"
#include "engine/core/Object.h"

#include <vector>
