// Snapping, keys and rasterising of cached interface shapes.
#include "engine/platform/sdl/UiShapeCache.h"

#include "engine/platform/sdl/DevicePixels.h"
#include "engine/platform/sdl/TriangleSubmitter.h"
#include "engine/platform/sdl/WordHash.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Engine {

namespace {

// The format SDL's software renderer blends a translucent triangle through: the target's own when
// it has alpha, ARGB8888 otherwise. A renderer without a window draws into HeadlessScreenshot's
// RGBA32 surface. Copying from a texture of that format blends through the very same blitter.
Uint32 BlendingFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window) return static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    return SDL_ISPIXELFORMAT_ALPHA(format) ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

UiShapeCache::UiShapeCache() = default;

UiShapeCache::~UiShapeCache() { Restart(nullptr); }

void UiShapeCache::Restart(SDL_Renderer* renderer) {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
    _entries.clear();
    _missedLastFrame.clear();
    _missedThisFrame.clear();
    _renderer = renderer;
    _targetsSupported = renderer && SDL_RenderTargetSupported(renderer);
    if (renderer) _format = BlendingFormat(renderer);
}

SDL_Texture* UiShapeCache::Find(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& triangles, SDL_FRect& target) {
    if (renderer != _renderer) Restart(renderer);
    if (!_targetsSupported || triangles.size() < 3) return nullptr;
    SDL_RenderGetScale(renderer, &_scaleX, &_scaleY);
    const uint64_t key = Snap(triangles);
    if (_bounds.width <= 0 || _bounds.height <= 0) return nullptr;

    auto found = _entries.find(key);
    if (found == _entries.end() && MissedLastFrame(key)) {
        if (SDL_Texture* texture = Rasterise()) found = _entries.emplace(key, Entry{texture, _snapped, _frame}).first;
    }
    if (found == _entries.end()) {
        _missedThisFrame.push_back(key);
        return nullptr;
    }
    Entry& entry = found->second;
    // Another shape under the same key (a hash collision) is drawn as triangles.
    if (entry.triangles.size() != _snapped.size() ||
        std::memcmp(entry.triangles.data(), _snapped.data(), _snapped.size() * sizeof(SDL_Vertex)) != 0)
        return nullptr;
    entry.lastUsedFrame = _frame;
    target = LogicalTarget();
    return entry.texture;
}

// Device pixels as SDL's geometry path snaps them, made relative to the corner of their bounds.
uint64_t UiShapeCache::Snap(const std::vector<SDL_Vertex>& triangles) {
    const size_t count = triangles.size() / 3 * 3;
    _snapped.resize(count);
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (size_t i = 0; i < count; ++i) {
        const int x = DevicePixels::Snap(triangles[i].position.x, _scaleX);
        const int y = DevicePixels::Snap(triangles[i].position.y, _scaleY);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        _snapped[i] = {{static_cast<float>(x), static_cast<float>(y)}, triangles[i].color, {0.0f, 0.0f}};
    }
    _bounds = {minX, minY, maxX - minX, maxY - minY};
    for (SDL_Vertex& vertex : _snapped) {
        vertex.position.x -= static_cast<float>(minX);
        vertex.position.y -= static_cast<float>(minY);
    }
    return WordHash::Bytes(WordHash::Seed, _snapped.data(), _snapped.size() * sizeof(SDL_Vertex));
}

bool UiShapeCache::MissedLastFrame(uint64_t key) const {
    return std::binary_search(_missedLastFrame.begin(), _missedLastFrame.end(), key);
}

// Draws the snapped triangles into a transparent texture of their bounds, writing their colours
// and alpha as they are: copying it with blending then does what blending each triangle did.
SDL_Texture* UiShapeCache::Rasterise() const {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, _bounds.width, _bounds.height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
    bool drawn = SDL_SetRenderTarget(_renderer, texture) == 0;
    if (drawn) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        drawn = SDL_RenderClear(_renderer) == 0 && TriangleSubmitter::SubmitUnblended(_renderer, _snapped);
    }
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    if (drawn) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

SDL_FRect UiShapeCache::LogicalTarget() const {
    return {DevicePixels::ToLogical(_bounds.x, _scaleX), DevicePixels::ToLogical(_bounds.y, _scaleY),
            DevicePixels::ToLogical(_bounds.width, _scaleX), DevicePixels::ToLogical(_bounds.height, _scaleY)};
}

void UiShapeCache::EndFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsedFrame > static_cast<uint64_t>(FramesKept)) {
            SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::swap(_missedLastFrame, _missedThisFrame);
    std::sort(_missedLastFrame.begin(), _missedLastFrame.end());
    _missedThisFrame.clear();
}

}  // namespace Engine
