// Opacity runs of a triangle list.
#include "engine/platform/sdl/TriangleSubmitter.h"

namespace Engine {

bool TriangleSubmitter::IsOpaque(const SDL_Vertex* triangle) {
    return triangle[0].color.a == 255 && triangle[1].color.a == 255 && triangle[2].color.a == 255;
}

bool TriangleSubmitter::Draw(SDL_Renderer* renderer, const SDL_Vertex* first, size_t triangles, bool opaque) {
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderGeometry(renderer, nullptr, first, static_cast<int>(triangles * 3), nullptr, 0) == 0;
}

bool TriangleSubmitter::SubmitUnblended(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    const bool drawn = Draw(renderer, vertices.data(), vertices.size() / 3, true);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

bool TriangleSubmitter::Submit(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    const size_t triangles = vertices.size() / 3;
    bool drawn = true;
    size_t runStart = 0;
    for (size_t i = 1; i <= triangles && drawn; ++i) {
        const bool runOpaque = IsOpaque(&vertices[runStart * 3]);
        if (i < triangles && IsOpaque(&vertices[i * 3]) == runOpaque) continue;
        drawn = Draw(renderer, &vertices[runStart * 3], i - runStart, runOpaque);
        runStart = i;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return drawn;
}

} // namespace Engine
