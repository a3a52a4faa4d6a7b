// The game includes emscripten.
#include <emscripten.h>
