// The software-rendered surface and its PNG output.
#include "engine/platform/sdl/HeadlessScreenshot.h"

#include "engine/platform/sdl/PngWriter.h"
#include "engine/render/LogicalScreen.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

// Builds a surface, a software renderer that draws into it and a scene renderer on top, in that
// order because each needs the one before. Capture draws a world, and the readers and PNG writers
// then take the pixels straight from the surface's memory. SDL may hold draw calls back in a
// batch, so every such read flushes the renderer first, which also covers frames drawn through
// Renderer() without Capture.
HeadlessScreenshot::HeadlessScreenshot(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screenshot size must be positive, got " + std::to_string(width) + " x " +
                                    std::to_string(height));
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("Cannot create the screenshot surface: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    }
    SDL_RenderSetLogicalSize(_renderer, LogicalScreen::Width, LogicalScreen::Height);
    _scene = std::make_unique<SdlSceneRenderer>(_renderer);
}

HeadlessScreenshot::~HeadlessScreenshot() {
    // Reverse order of creation: the scene uses the renderer, and the renderer draws into the
    // surface.
    _scene.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void HeadlessScreenshot::Capture(World& world) {
    _scene->DrawFrame(world);
    SDL_RenderFlush(_renderer);
}

Color HeadlessScreenshot::PixelAt(glm::vec2 logicalPoint) const {
    // The smaller ratio fits the whole canvas, and the spare space is split evenly. On a 1080 x
    // 2400 surface the scale is min(1, 1.25) = 1 and the corner (0, 240), so logical (0, 0) reads
    // pixel (0, 240).
    const float scale = std::min(static_cast<float>(_surface->w) / LogicalScreen::Width,
                                 static_cast<float>(_surface->h) / LogicalScreen::Height);
    const glm::vec2 corner = (glm::vec2(_surface->w, _surface->h) - LogicalScreen::Size() * scale) * 0.5f;
    const glm::vec2 output = corner + logicalPoint * scale;
    return OutputPixel(static_cast<int>(output.x), static_cast<int>(output.y));
}

Color HeadlessScreenshot::OutputPixel(int x, int y) const {
    SDL_RenderFlush(_renderer);
    // A point outside the surface reads the nearest edge pixel.
    x = std::clamp(x, 0, _surface->w - 1);
    y = std::clamp(y, 0, _surface->h - 1);
    // The pitch counts bytes and may include padding, so rows are stepped in bytes before the cast
    // to pixels.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
    return Color(r, g, b, a) / 255.0f;
}

int HeadlessScreenshot::Width() const { return _surface->w; }
int HeadlessScreenshot::Height() const { return _surface->h; }

std::vector<uint32_t> HeadlessScreenshot::Pixels() const {
    SDL_RenderFlush(_renderer);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(_surface->w) * _surface->h);
    for (int y = 0; y < _surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch);
        // Copies only the row's visible pixels, so the result holds exactly width x height values.
        pixels.insert(pixels.end(), row, row + _surface->w);
    }
    return pixels;
}

void HeadlessScreenshot::WritePng(const std::filesystem::path& path) const {
    SDL_RenderFlush(_renderer);
    PngWriter::Write(*_surface, path);
}

void HeadlessScreenshot::WritePng(std::ostream& out) const {
    SDL_RenderFlush(_renderer);
    PngWriter::Write(*_surface, out);
}

}  // namespace Engine
