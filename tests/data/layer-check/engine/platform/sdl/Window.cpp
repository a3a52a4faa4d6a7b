// The SDL backend may include SDL.
#include <SDL.h>
