#pragma once
// Drawing without a window: the same scene renderer on SDL's software renderer into a surface of
// the logical canvas, read back pixel by pixel (tests) or written to a PNG file (screenshots from
// tests and the command line). Attach Renderer() to a World to draw every frame, or call Capture.
#include "engine/core/Color.h"
#include "engine/platform/sdl/SdlSceneRenderer.h"
#include "engine/render/LogicalScreen.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

struct SDL_Surface;

namespace Engine {

class HeadlessScreenshot {
public:
    // A surface of `width` x `height` pixels showing the whole logical canvas. Throws
    // std::invalid_argument for a size that is not positive, std::runtime_error naming SDL's
    // reason when the surface cannot be made.
    HeadlessScreenshot(int width = LogicalScreen::Width, int height = LogicalScreen::Height);
    ~HeadlessScreenshot();
    HeadlessScreenshot(const HeadlessScreenshot&) = delete;
    HeadlessScreenshot& operator=(const HeadlessScreenshot&) = delete;

    SdlSceneRenderer& Renderer() { return *_scene; }
    // Draws the world's current frame into the surface.
    void Capture(World& world);
    // The colour at a logical canvas point (1080 x 1920 space), wherever the canvas is
    // letterboxed in the surface.
    Color PixelAt(glm::vec2 logicalPoint) const;
    // The colour of the surface's own pixel (x, y), inside the canvas or beside it.
    Color OutputPixel(int x, int y) const;
    int Width() const;
    int Height() const;
    // Every pixel of the surface, row by row, in its own format: for telling two pictures apart.
    std::vector<uint32_t> Pixels() const;
    // Writes the surface as PNG; an existing file is replaced only once the new one is complete
    // and synced, and a target that is no regular file is left alone. Throws std::runtime_error
    // naming the path and the reason when it cannot be written.
    void WritePng(const std::filesystem::path& path) const;
    // Encodes the surface as PNG into `out`, whose state shows a failed write.
    void WritePng(std::ostream& out) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlSceneRenderer> _scene;
};

}  // namespace Engine
