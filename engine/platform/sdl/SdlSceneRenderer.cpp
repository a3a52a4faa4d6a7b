// Submission of the 3D pass to SDL_Renderer.
#include "engine/platform/sdl/SdlSceneRenderer.h"

#include "engine/core/Debug.h"
#include "engine/platform/sdl/OverlayPainter.h"
#include "engine/platform/sdl/TriangleSubmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

// Triangles per SDL_RenderGeometry call.
constexpr size_t kBatchTriangles = 4096;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
}

} // namespace

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlSceneRenderer::~SdlSceneRenderer() = default;

void SdlSceneRenderer::DrawFrame(World& world) {
    SDL_Color clear = ToSdl(_clearColor);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    _drawList.Clear();
    if (const Camera* camera = world.GetCameras().Main()) {
        _builder.Build(world, *camera, _drawList);
        Submit();
    }
    if (_painter) _painter->Paint(world, _renderer);
}

void SdlSceneRenderer::Submit() {
    const auto& vertices = _drawList.vertices;
    for (size_t start = 0; start < vertices.size(); start += kBatchTriangles * 3) {
        size_t end = std::min(vertices.size(), start + kBatchTriangles * 3);
        _batch.clear();
        for (size_t i = start; i < end; ++i)
            _batch.push_back({{vertices[i].position.x, vertices[i].position.y},
                              ToSdl(vertices[i].color), {0.0f, 0.0f}});
        if (!TriangleSubmitter::Submit(_renderer, _batch)) {
            if (!_reportedFailure) Debug::LogError("Drawing the scene failed: {0}", SDL_GetError());
            _reportedFailure = true;
            return;
        }
    }
}

} // namespace Engine
