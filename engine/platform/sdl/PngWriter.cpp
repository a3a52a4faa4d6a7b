// The one translation unit that compiles stb_image_write.
#include "engine/platform/sdl/PngWriter.h"

#include <SDL.h>

// A third-party single-header library: its own style is not ours to warn about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <memory>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Never returns, so a caller can use it as the last step of a failure branch, and locals such as
// the converted surface are released as the exception unwinds.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& reason) {
    throw std::runtime_error("Cannot write PNG '" + path.string() + "': " + reason);
}

}  // namespace

void PngWriter::Write(SDL_Surface& surface, const std::filesystem::path& path) {
    // The converted copy has its bytes in R, G, B, A order on any machine, which is what the
    // four-channel PNG call below reads.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) Fail(path, SDL_GetError());
    std::filesystem::path partial = path;
    // Appended to the whole name, so shot.png is written as shot.png.partial in the same directory
    // and the rename need not cross file systems.
    partial += ".partial";
    // The pitch is passed as the row stride, so padding at row ends stays out of the image.
    if (!stbi_write_png(partial.string().c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch)) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        Fail(path, "the file could not be written");
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        // A separate code, so that a failed clean-up does not overwrite the rename's reason.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        Fail(path, error.message());
    }
}

}  // namespace Engine
