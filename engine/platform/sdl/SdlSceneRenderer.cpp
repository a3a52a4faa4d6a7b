// Submission of the 3D pass to SDL_Renderer.
#include "engine/platform/sdl/SdlSceneRenderer.h"

#include "engine/core/Debug.h"
#include "engine/platform/sdl/OverlayPainter.h"
#include "engine/platform/sdl/TriangleSubmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/LogicalScreen.h"

#include <SDL.h>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The bands' hex cells: their radius on the logical canvas, the share of it a cell fills (the rest
// is the gap between cells), and how much lighter than the background the cells by the canvas are.
constexpr float kBandCellRadius = 56.0f;
constexpr float kBandCellShare = 0.86f;
constexpr float kBandLightNearCanvas = 0.07f;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color color) { return {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)}; }

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlSceneRenderer::~SdlSceneRenderer() = default;

void SdlSceneRenderer::DrawFrame(World& world) {
    _drawList.Clear();
    if (const Camera* camera = world.GetCameras().Main()) _builder.Build(world, *camera, _drawList);
    ConvertDrawList();
    if (!_keepPass || !_keptPass.Draw(_renderer, _batch, ToSdl(_clearColor))) {
        SDL_Color clear = ToSdl(_clearColor);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
        DrawBands();
        Submit();
    }
    if (_painter) _painter->Paint(world, _renderer);
}

// The letterbox SDL keeps for the logical canvas, worked out the same way.
void SdlSceneRenderer::BuildBands(int outputWidth, int outputHeight) {
    _bands.clear();
    _bandsWidth = outputWidth;
    _bandsHeight = outputHeight;
    const float scale = std::min(static_cast<float>(outputWidth) / LogicalScreen::Width,
                                 static_cast<float>(outputHeight) / LogicalScreen::Height);
    const float band = (static_cast<float>(outputWidth) - LogicalScreen::Width * scale) * 0.5f;
    const float radius = kBandCellRadius * scale;
    if (band < radius) return;
    const float columnStep = radius * 1.5f, rowStep = radius * std::sqrt(3.0f);
    const float cell = radius * kBandCellShare;
    for (int column = 0; column * columnStep <= static_cast<float>(outputWidth) + radius; ++column) {
        const float x = static_cast<float>(column) * columnStep;
        const float fromCanvas = std::max(band - x, x - (static_cast<float>(outputWidth) - band)) - radius;
        if (fromCanvas < 0.0f) continue;
        const float light = kBandLightNearCanvas * std::clamp(1.0f - fromCanvas / band, 0.0f, 1.0f);
        const SDL_Color colour = ToSdl(glm::mix(_clearColor, Color(1.0f), light));
        for (float y = (column % 2) * rowStep * 0.5f; y <= static_cast<float>(outputHeight) + radius; y += rowStep)
            for (int corner = 0; corner < 6; ++corner) {
                const float a = glm::radians(60.0f * static_cast<float>(corner));
                const float b = glm::radians(60.0f * static_cast<float>(corner + 1));
                _bands.push_back({{x, y}, colour, {0.0f, 0.0f}});
                _bands.push_back({{x + cell * std::cos(a), y + cell * std::sin(a)}, colour, {0.0f, 0.0f}});
                _bands.push_back({{x + cell * std::cos(b), y + cell * std::sin(b)}, colour, {0.0f, 0.0f}});
            }
    }
}

// Drawn in output pixels: the logical size is set aside for the bands and put back after.
void SdlSceneRenderer::DrawBands() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    if (width != _bandsWidth || height != _bandsHeight) BuildBands(width, height);
    if (_bands.empty()) return;
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(_renderer, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    TriangleSubmitter::Submit(_renderer, _bands);
    SDL_RenderSetLogicalSize(_renderer, logicalWidth, logicalHeight);
}

void SdlSceneRenderer::ConvertDrawList() {
    _batch.clear();
    for (const DrawVertex& vertex : _drawList.vertices)
        _batch.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {0.0f, 0.0f}});
}

// The whole pass in one list, so that SDL pairs its triangles the same way whichever way the
// pass is drawn (its software renderer fills two triangles that make an upright rectangle as one).
void SdlSceneRenderer::Submit() {
    if (!TriangleSubmitter::Submit(_renderer, _batch)) {
        if (!_reportedFailure) Debug::LogError("Drawing the scene failed: {0}", SDL_GetError());
        _reportedFailure = true;
    }
}

}  // namespace Engine
