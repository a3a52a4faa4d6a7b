#pragma once
// Encodes an SDL surface as PNG (stb_image_write) into a stream, or into a file that appears
// complete or not at all.
#include <filesystem>
#include <ostream>

struct SDL_Surface;

namespace Engine {

class PngWriter {
public:
    // Throws std::runtime_error when the surface cannot be converted or encoded; a failed write
    // shows on the stream's state.
    static void Write(SDL_Surface& surface, std::ostream& out);
    // Through an AtomicFile: the image goes to a temporary file beside `path`, checked and synced,
    // which then replaces it. Throws std::runtime_error naming the path and the reason on failure
    // (a full disk, a target that is no regular file).
    static void Write(SDL_Surface& surface, const std::filesystem::path& path);
};

}  // namespace Engine
