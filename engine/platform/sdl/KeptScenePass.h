#pragma once
// The 3D pass kept from one frame to the next on SDL's software renderer. Mid-battle only a few
// per cent of the canvas changes between two frames (the units in the air, a knocked hex, a
// burst), yet drawing the pass again clears the whole canvas and has SDL test every pixel of every
// triangle's bounding box. Here the pass lives in a texture of the output's pixels, cut into
// tiles; each tile keeps a hash of the ordered list of triangles (corners and colours) that can
// reach it, and only the tiles whose list changed are cleared and drawn again, clipped to them, at
// the output's scale. The texture is then copied to the output, unscaled
// and unblended.
//
// The picture is the one a full redraw makes: a tile's pixels depend only on the background
// colour and on the triangles that can reach it, in their order, and SDL fills a clipped triangle
// exactly as it fills the same triangle unclipped, inside the clip. (A tile is taken to be
// unchanged when its 64-bit hash is; two different lists with one hash are not guarded against.)
//
// It is used where that holds and pays: a software renderer that can draw into textures, with
// nothing else set as its target, and the portrait canvas filling the output exactly (so no
// letterbox bands). Elsewhere Draw draws nothing and says so, and the caller draws the pass in full.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class KeptScenePass {
public:
    static constexpr int TileSize = 16;  // device pixels: small, as most changes are a unit's size

    KeptScenePass();
    ~KeptScenePass();
    KeptScenePass(const KeptScenePass&) = delete;
    KeptScenePass& operator=(const KeptScenePass&) = delete;

    // Brings the kept pass up to `triangles` (logical coordinates, three vertices each, in painting
    // order) over `background` and copies it to the whole output. False, with nothing drawn, where
    // the pass cannot be kept on `renderer`, or when SDL refused a step (its error is set then, and
    // the next frame starts afresh).
    bool Draw(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& triangles, const SDL_Color& background);

    // Of the last Draw: the tiles drawn again, and all of them.
    size_t RedrawnTiles() const { return _redrawnTiles; }
    size_t TileCount() const { return _hashes.size(); }

private:
    struct Box {
        int x0, y0, x1, y1;  // device pixels [x0, x1) x [y0, y1)
    };
    struct TileRect {
        int firstColumn, endColumn, firstRow, endRow;  // tiles [first, end)
    };

    bool Keepable(SDL_Renderer* renderer, int& width, int& height) const;
    bool Prepare(SDL_Renderer* renderer, int width, int height);
    void Release();
    void Measure(const std::vector<SDL_Vertex>& triangles, float scaleX, float scaleY);
    void HashTiles(const SDL_Color& background);
    bool Redraw(const std::vector<SDL_Vertex>& triangles, float scaleX, float scaleY, const SDL_Color& background);
    void GatherChanges();
    bool RedrawChange(const std::vector<SDL_Vertex>& triangles, const TileRect& change, float scaleX, float scaleY,
                      const SDL_Color& background);
    bool CopyToOutput();

    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;                       // of the texture and the output, in device pixels
    int _columns = 0, _rows = 0;                       // of tiles
    bool _allDirty = true;                             // nothing kept yet, or what is kept cannot be trusted
    std::vector<Box> _boxes;                           // per triangle of this frame: the device pixels it can reach
    std::vector<uint64_t> _triangleHashes;             // and its hash
    std::vector<uint64_t> _hashes;                     // per tile, this frame
    std::vector<uint64_t> _keptHashes;                 // per tile, what the texture shows
    std::vector<std::vector<uint32_t>> _rowTriangles;  // per row of tiles: the triangles reaching it, in order
    std::vector<TileRect> _changes;                    // this frame's changed tiles, gathered into rectangles
    std::vector<uint32_t> _candidates;                 // scratch: the triangles of one change's rows
    std::vector<SDL_Vertex> _run;                      // scratch: the triangles reaching one of them
    size_t _redrawnTiles = 0;
};

}  // namespace Engine
