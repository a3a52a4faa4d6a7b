#pragma once
// Textures of the interface shapes that look the same from frame to frame (panels, bars' tracks,
// badges). SDL's software renderer fills a triangle by testing every pixel of its bounding box,
// and blends a translucent one through a surface of its own: a badge or a rounded panel drawn as
// a fan of such triangles costs many times its area, on every frame. A shape whose pixels were
// the same last frame is rasterised once into a texture, by the same rasteriser and with the same
// snapping to device pixels, and copied from then on, so the picture does not change by a pixel.
//
// The key is the shape's triangles snapped to device pixels as SDL snaps them, relative to the
// corner of their bounds: a shape that moves by whole pixels keeps its texture, one that changes
// every frame (a sweeping ring) is never cached and costs what it did. Textures unused for
// FramesKept frames are dropped; with a renderer that cannot draw into textures, or another
// renderer than before, the cache starts again or stays empty.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class UiShapeCache {
public:
    static constexpr int FramesKept = 120;

    UiShapeCache();
    ~UiShapeCache();
    UiShapeCache(const UiShapeCache&) = delete;
    UiShapeCache& operator=(const UiShapeCache&) = delete;

    // The texture to copy to `target` (logical coordinates) for the shape made of `triangles`
    // (logical coordinates, three vertices each, as the painter would submit them), or nullptr
    // when the caller draws the triangles itself this frame.
    SDL_Texture* Find(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& triangles, SDL_FRect& target);
    // Ends a frame: drops the textures unused for FramesKept frames.
    void EndFrame();

    size_t CachedTextures() const { return _entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> triangles;  // relative to the texture's corner, in device pixels
        uint64_t lastUsedFrame = 0;
    };
    struct Bounds {
        int x = 0, y = 0, width = 0, height = 0;  // device pixels
    };

    void Restart(SDL_Renderer* renderer);
    uint64_t Snap(const std::vector<SDL_Vertex>& triangles);
    bool MissedLastFrame(uint64_t key) const;
    SDL_Texture* Rasterise() const;
    SDL_FRect LogicalTarget() const;

    SDL_Renderer* _renderer = nullptr;
    bool _targetsSupported = false;
    uint32_t _format = 0;  // of the textures
    float _scaleX = 1.0f, _scaleY = 1.0f;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<uint64_t> _missedLastFrame;  // sorted
    std::vector<uint64_t> _missedThisFrame;
    std::vector<SDL_Vertex> _snapped;  // scratch: the shape being looked up, as an entry keeps it
    Bounds _bounds;                    // and where it lies
    uint64_t _frame = 0;
};

}  // namespace Engine
