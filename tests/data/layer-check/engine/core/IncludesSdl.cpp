// The engine outside its SDL backend includes SDL.
#include <SDL2/SDL_events.h>
