// Tiles, hashes and clipped redraws of the kept 3D pass.
#include "engine/platform/sdl/KeptScenePass.h"

#include "engine/platform/sdl/DevicePixels.h"
#include "engine/platform/sdl/TriangleSubmitter.h"
#include "engine/platform/sdl/WordHash.h"
#include "engine/render/LogicalScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

uint64_t ColourBits(SDL_Color colour) {
    uint32_t bits = 0;
    std::memcpy(&bits, &colour, sizeof(bits));
    return bits;
}

// SDL's software renderer fills two triangles that make an upright rectangle as one rectangle, from
// their exact corners; any other triangle it fills from its corners snapped to device pixels.
bool MayBeHalfARectangle(const SDL_Vertex* triangle) {
    const auto sameX = [&](int a, int b) { return triangle[a].position.x == triangle[b].position.x; };
    const auto sameY = [&](int a, int b) { return triangle[a].position.y == triangle[b].position.y; };
    return (sameX(0, 1) || sameX(1, 2) || sameX(0, 2)) && (sameY(0, 1) || sameY(1, 2) || sameY(0, 2));
}

// What SDL draws a triangle from: its colours, and its snapped corners (`x`, `y`), or its exact
// corners where it may be filled as half a rectangle. A triangle that moves by less than a device
// pixel then leaves its tiles as they were.
uint64_t TriangleHash(const SDL_Vertex* triangle, const int* x, const int* y) {
    const bool exact = MayBeHalfARectangle(triangle);
    uint64_t hash = WordHash::Mix(WordHash::Seed, exact ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        uint64_t position = 0;
        if (exact) {
            static_assert(sizeof(position) == sizeof(triangle[i].position));
            std::memcpy(&position, &triangle[i].position, sizeof(position));
        } else {
            position = (static_cast<uint64_t>(static_cast<uint32_t>(x[i])) << 32) | static_cast<uint32_t>(y[i]);
        }
        hash = WordHash::Mix(hash, position);
        hash = WordHash::Mix(hash, ColourBits(triangle[i].color));
    }
    return hash;
}

// The format of the surface the software renderer draws into: a window's own, or the RGBA32 of a
// HeadlessScreenshot. The kept texture has the same, so that blending into it is blending into the
// output, and copying it back is a plain copy.
Uint32 OutputFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

KeptScenePass::KeptScenePass() = default;

KeptScenePass::~KeptScenePass() { Release(); }

void KeptScenePass::Release() {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _renderer = nullptr;
    _width = _height = 0;
    _allDirty = true;
}

bool KeptScenePass::Draw(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& triangles,
                         const SDL_Color& background) {
    int width = 0, height = 0;
    if (!Keepable(renderer, width, height) || !Prepare(renderer, width, height)) {
        Release();
        return false;
    }
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    Measure(triangles, scaleX, scaleY);
    HashTiles(background);
    if (!Redraw(triangles, scaleX, scaleY, background) || !CopyToOutput()) {
        _allDirty = true;
        return false;
    }
    std::swap(_hashes, _keptHashes);
    _allDirty = false;
    return true;
}

// A software renderer that draws into textures, drawing into its output, with the logical canvas
// filling that output exactly: SDL then scales both axes alike and puts the canvas at (0, 0).
bool KeptScenePass::Keepable(SDL_Renderer* renderer, int& width, int& height) const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
    if (!SDL_RenderTargetSupported(renderer) || SDL_GetRenderTarget(renderer) != nullptr) return false;
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth != LogicalScreen::Width || logicalHeight != LogicalScreen::Height) return false;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    return static_cast<long long>(width) * LogicalScreen::Height ==
           static_cast<long long>(height) * LogicalScreen::Width;
}

bool KeptScenePass::Prepare(SDL_Renderer* renderer, int width, int height) {
    if (renderer == _renderer && width == _width && height == _height && _texture) return true;
    Release();
    _texture = SDL_CreateTexture(renderer, OutputFormat(renderer), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_texture) return false;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _renderer = renderer;
    _width = width;
    _height = height;
    _columns = (width + TileSize - 1) / TileSize;
    _rows = (height + TileSize - 1) / TileSize;
    _keptHashes.assign(static_cast<size_t>(_columns) * _rows, 0);
    _rowTriangles.resize(static_cast<size_t>(_rows));
    return true;
}

// The device pixels each triangle can reach, as SDL's geometry path snaps its corners (scale, then
// truncate), one more each way for the upright rectangles it fills as rectangles instead.
void KeptScenePass::Measure(const std::vector<SDL_Vertex>& triangles, float scaleX, float scaleY) {
    _boxes.clear();
    _triangleHashes.clear();
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        int x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            x[i] = DevicePixels::Snap(triangles[first + i].position.x, scaleX);
            y[i] = DevicePixels::Snap(triangles[first + i].position.y, scaleY);
        }
        _boxes.push_back({std::min({x[0], x[1], x[2]}) - 1, std::min({y[0], y[1], y[2]}) - 1,
                          std::max({x[0], x[1], x[2]}) + 1, std::max({y[0], y[1], y[2]}) + 1});
        _triangleHashes.push_back(TriangleHash(&triangles[first], x, y));
    }
}

void KeptScenePass::HashTiles(const SDL_Color& background) {
    const uint64_t seed = WordHash::Mix(ColourBits(background), 0x5ce7e5ull);
    _hashes.assign(static_cast<size_t>(_columns) * _rows, seed);
    for (auto& row : _rowTriangles) row.clear();
    for (size_t t = 0; t < _boxes.size(); ++t) {
        const Box& box = _boxes[t];
        const int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        const int x1 = std::min(box.x1, _width), y1 = std::min(box.y1, _height);
        if (x0 >= x1 || y0 >= y1) continue;
        const uint64_t hash = _triangleHashes[t];
        for (int row = y0 / TileSize; row <= (y1 - 1) / TileSize; ++row) {
            _rowTriangles[static_cast<size_t>(row)].push_back(static_cast<uint32_t>(t));
            for (int column = x0 / TileSize; column <= (x1 - 1) / TileSize; ++column) {
                uint64_t& tile = _hashes[static_cast<size_t>(row) * _columns + column];
                tile = WordHash::Mix(tile, hash);
            }
        }
    }
}

// The changed tiles gathered into rectangles (a row's run of changed tiles joins a rectangle of
// the row above that it touches), each drawn again into the kept texture with the triangles that
// reach it: a triangle spanning several rows of a change is sent once, not once per row.
bool KeptScenePass::Redraw(const std::vector<SDL_Vertex>& triangles, float scaleX, float scaleY,
                           const SDL_Color& background) {
    GatherChanges();
    if (_changes.empty()) return true;
    if (SDL_SetRenderTarget(_renderer, _texture) != 0) return false;
    bool drawn = true;
    for (const TileRect& change : _changes)
        if (drawn) drawn = RedrawChange(triangles, change, scaleX, scaleY, background);
    SDL_RenderSetClipRect(_renderer, nullptr);
    return SDL_SetRenderTarget(_renderer, nullptr) == 0 && drawn;
}

void KeptScenePass::GatherChanges() {
    _redrawnTiles = 0;
    _changes.clear();
    const auto changed = [&](int row, int column) {
        const size_t tile = static_cast<size_t>(row) * _columns + column;
        return _allDirty || _hashes[tile] != _keptHashes[tile];
    };
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns;) {
            if (!changed(row, column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < _columns && changed(row, end)) ++end;
            _redrawnTiles += static_cast<size_t>(end - column);
            const auto above = std::find_if(_changes.begin(), _changes.end(), [&](const TileRect& rect) {
                return rect.endRow == row && rect.firstColumn < end && column < rect.endColumn;
            });
            if (above == _changes.end()) {
                _changes.push_back({column, end, row, row + 1});
            } else {
                above->firstColumn = std::min(above->firstColumn, column);
                above->endColumn = std::max(above->endColumn, end);
                above->endRow = row + 1;
            }
            column = end;
        }
    }
}

// The clip and the background are set in device pixels (at scale 1), the triangles at the
// output's scale. Rectangles that overlap draw their common pixels twice, the same both times.
bool KeptScenePass::RedrawChange(const std::vector<SDL_Vertex>& triangles, const TileRect& change, float scaleX,
                                 float scaleY, const SDL_Color& background) {
    const int x0 = change.firstColumn * TileSize, y0 = change.firstRow * TileSize;
    const SDL_Rect clip{x0, y0, std::min(change.endColumn * TileSize, _width) - x0,
                        std::min(change.endRow * TileSize, _height) - y0};
    // The triangles of the change's rows, once each and in painting order.
    _candidates.clear();
    for (int row = change.firstRow; row < change.endRow; ++row) {
        const auto& inRow = _rowTriangles[static_cast<size_t>(row)];
        _candidates.insert(_candidates.end(), inRow.begin(), inRow.end());
    }
    if (change.endRow - change.firstRow > 1) {
        std::sort(_candidates.begin(), _candidates.end());
        _candidates.erase(std::unique(_candidates.begin(), _candidates.end()), _candidates.end());
    }
    _run.clear();
    for (uint32_t t : _candidates) {
        const Box& box = _boxes[t];
        if (box.x1 <= clip.x || box.x0 >= clip.x + clip.w) continue;
        _run.insert(_run.end(), &triangles[t * 3], &triangles[t * 3] + 3);
    }
    SDL_RenderSetScale(_renderer, 1.0f, 1.0f);
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    const bool cleared = SDL_RenderFillRect(_renderer, &clip) == 0;
    SDL_RenderSetScale(_renderer, scaleX, scaleY);
    return cleared && TriangleSubmitter::Submit(_renderer, _run);
}

// In output pixels: the logical size is set aside for the copy and put back after.
bool KeptScenePass::CopyToOutput() {
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(_renderer, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    const SDL_Rect whole{0, 0, _width, _height};
    const bool copied = SDL_RenderCopy(_renderer, _texture, nullptr, &whole) == 0;
    SDL_RenderSetLogicalSize(_renderer, logicalWidth, logicalHeight);
    return copied;
}

}  // namespace Engine
