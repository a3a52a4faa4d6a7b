#pragma once
// Writes an SDL surface as a PNG file (stb_image_write).
#include <filesystem>

struct SDL_Surface;

namespace Engine {

class PngWriter {
public:
    // The file appears complete or not at all: the image goes to a temporary file beside `path`,
    // which then replaces it. Throws std::runtime_error naming the path on failure.
    static void Write(SDL_Surface& surface, const std::filesystem::path& path);
};

}  // namespace Engine
