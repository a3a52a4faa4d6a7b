#pragma once
// Sends coloured triangles to SDL_RenderGeometry in runs of like opacity, keeping their order:
// a run of opaque triangles is drawn without blending, a run with any transparency with alpha
// blending. SDL's software renderer blends a triangle through an intermediate surface of its
// bounding box, several times slower than filling it, and nearly every triangle of the 3D pass
// and most of the user interface are opaque.
#include <SDL.h>

#include <vector>

namespace Engine {

class TriangleSubmitter {
public:
    // Three vertices per triangle; a trailing incomplete triangle is ignored. Leaves the
    // renderer's draw blend mode at alpha blending. False (with SDL's error set) when SDL refused
    // a run; the runs after it are not drawn.
    static bool Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);
    // Writes the triangles' colours, alpha included, without blending: a shape drawn into a
    // transparent texture of its own keeps its colours and its translucency for when it is copied.
    static bool SubmitUnblended(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);

private:
    static bool IsOpaque(const SDL_Vertex* triangle);
    static bool Draw(SDL_Renderer* renderer, const SDL_Vertex* first, size_t triangles, bool opaque);
};

} // namespace Engine
