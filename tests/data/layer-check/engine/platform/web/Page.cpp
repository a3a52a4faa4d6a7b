// The web backend may include emscripten.
#include <emscripten/html5.h>
