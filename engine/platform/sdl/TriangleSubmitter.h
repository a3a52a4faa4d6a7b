#pragma once
// Sends coloured triangles to SDL_RenderGeometry in runs of like opacity, keeping their order:
// a run of opaque triangles is drawn without blending, a run with any transparency with alpha
// blending. SDL's software renderer blends a triangle through an intermediate surface of its
// bounding box, several times slower than filling it, and nearly every triangle of the 3D pass
// and most of the user interface are opaque.
//
// A GPU renderer (WebGL in the browser) also fills faster than it blends, but it pays for every
// draw call, and SDL merges consecutive triangles into one call only while the blend mode stays.
// There a short opaque stretch between see-through ones is drawn with them, blended, which draws
// an opaque triangle exactly as filling it does; long opaque runs (the board) are still filled.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace Engine {

class TriangleSubmitter {
public:
    // Opaque runs shorter than this are blended with their neighbours on a GPU renderer.
    static constexpr size_t GpuShortestOpaqueRun = 64;

    struct Run {
        size_t first = 0;  // triangle index
        size_t triangles = 0;
        bool opaque = false;
    };

    // Three vertices per triangle; a trailing incomplete triangle is ignored. Leaves the
    // renderer's draw blend mode at alpha blending. False (with SDL's error set) when SDL refused
    // a run; the runs after it are not drawn.
    static bool Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);
    // Writes the triangles' colours, alpha included, without blending: a shape drawn into a
    // transparent texture of its own keeps its colours and its translucency for when it is copied.
    static bool SubmitUnblended(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);

    // Calls `draw(run)` for the runs of `vertices` in order, an opaque run shorter than
    // `shortestOpaqueRun` joining the blended runs around it; stops at the first run `draw`
    // returns false for, and returns false then.
    template <typename DrawRun>
    static bool ForEachRun(const std::vector<SDL_Vertex>& vertices, size_t shortestOpaqueRun, DrawRun&& draw);

private:
    static bool BlendsCheaply(SDL_Renderer* renderer);
    static bool IsOpaque(const SDL_Vertex* triangle);
    static bool Draw(SDL_Renderer* renderer, const SDL_Vertex* first, size_t triangles, bool opaque);
};

template <typename DrawRun>
bool TriangleSubmitter::ForEachRun(const std::vector<SDL_Vertex>& vertices, size_t shortestOpaqueRun, DrawRun&& draw) {
    const size_t triangles = vertices.size() / 3;
    Run pending;
    for (size_t start = 0; start < triangles;) {
        const bool opaque = IsOpaque(&vertices[start * 3]);
        size_t end = start + 1;
        while (end < triangles && IsOpaque(&vertices[end * 3]) == opaque) ++end;
        const bool filled = opaque && end - start >= shortestOpaqueRun;
        if (pending.triangles > 0 && filled != pending.opaque) {
            if (!draw(pending)) return false;
            pending = {start, 0, filled};
        }
        pending.opaque = filled;
        pending.triangles += end - start;
        start = end;
    }
    return pending.triangles == 0 || draw(pending);
}

}  // namespace Engine
