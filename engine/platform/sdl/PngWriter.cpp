// The one translation unit that compiles stb_image_write.
#include "engine/platform/sdl/PngWriter.h"

#include "engine/core/AtomicFile.h"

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

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// stb_image_write hands over the encoded image in pieces; a failed write shows on the stream.
void WriteToStream(void* context, void* data, int size) {
    static_cast<std::ostream*>(context)->write(static_cast<const char*>(data), size);
}

}  // namespace

void PngWriter::Write(SDL_Surface& surface, std::ostream& out) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(SDL_GetError());
    if (!stbi_write_png_to_func(WriteToStream, &out, rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch))
        throw std::runtime_error("the image could not be encoded");
}

void PngWriter::Write(SDL_Surface& surface, const std::filesystem::path& path) {
    try {
        AtomicFile file(path);
        Write(surface, file.Stream());
        file.Commit();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot write PNG '" + path.string() + "': " + error.what());
    }
}

}  // namespace Engine
