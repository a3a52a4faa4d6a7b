// Opacity runs of a triangle list.
#include "engine/platform/sdl/TriangleSubmitter.h"

namespace Engine {

bool TriangleSubmitter::BlendsCheaply(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A failed query counts as not accelerated, so Submit then fills every opaque run, however
    // short.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

bool TriangleSubmitter::IsOpaque(const SDL_Vertex* triangle) {
    // One translucent corner is enough to need blending, because alpha is interpolated across the
    // whole triangle.
    return triangle[0].color.a == 255 && triangle[1].color.a == 255 && triangle[2].color.a == 255;
}

bool TriangleSubmitter::Draw(SDL_Renderer* renderer, const SDL_Vertex* first, size_t triangles, bool opaque) {
    // With no texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so it has to
    // be set before the call.
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderGeometry(renderer, nullptr, first, static_cast<int>(triangles * 3), nullptr, 0) == 0;
}

bool TriangleSubmitter::SubmitUnblended(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    const bool drawn = Draw(renderer, vertices.data(), vertices.size() / 3, true);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

bool TriangleSubmitter::Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    // A threshold of 1 lets no opaque run join its blended neighbours.
    const size_t shortestOpaqueRun = BlendsCheaply(renderer) ? GpuShortestOpaqueRun : 1;
    const bool drawn = ForEachRun(vertices, shortestOpaqueRun, [&](const Run& run) {
        return Draw(renderer, &vertices[run.first * 3], run.triangles, run.opaque);
    });
    // Reached after a refused run too, so later drawing finds alpha blending either way.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

}  // namespace Engine
