// The game climbs into the engine's SDL backend.
#include "../../../engine/platform/sdl/SdlWindow.h"
