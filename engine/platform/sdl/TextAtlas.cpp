// Shelf packing of rendered texts into one texture.
#include "engine/platform/sdl/TextAtlas.h"

#include <algorithm>
#include <vector>

namespace Engine {

TextAtlas::TextAtlas(SDL_Renderer* renderer) {
    _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width, Height);
    if (!_texture) return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    const std::vector<Uint32> white(WhiteSize * WhiteSize, 0xffffffffu);
    const SDL_Rect corner{0, 0, WhiteSize, WhiteSize};
    // Without the white corner the shapes would have nothing to sample, so a failed upload gives
    // up the whole texture, and Place then returns nothing.
    if (SDL_UpdateTexture(_texture, &corner, white.data(), WhiteSize * static_cast<int>(sizeof(Uint32))) != 0) {
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
        return;
    }
    Clear();
}

TextAtlas::~TextAtlas() {
    if (_texture) SDL_DestroyTexture(_texture);
}

void TextAtlas::Clear() {
    _shelfTop = 0;
    // The first shelf begins beside the white corner and is at least 5 pixels high, so a later
    // shelf starts below the corner and no text overwrites it. The pixels themselves are left
    // alone.
    _shelfHeight = WhiteSize + Padding;
    _shelfX = WhiteSize + Padding;
}

SDL_FPoint TextAtlas::WhiteTexel() const {
    // The middle of the 4 x 4 corner, (2, 2) in pixels, has white on every side, so linear
    // filtering mixes in nothing else.
    constexpr float centre = WhiteSize * 0.5f;
    return {centre / Width, centre / Height};
}

std::optional<SDL_Rect> TextAtlas::Place(SDL_Surface* surface) {
    if (!_texture || surface->w + Padding > Width || surface->h + Padding > Height) return std::nullopt;
    // With _shelfX at 2000, a text 60 wide would need 2061 of 2048 pixels, so it opens a new shelf
    // under the tallest text of this one.
    if (_shelfX + surface->w + Padding > Width) {
        _shelfTop += _shelfHeight;
        _shelfHeight = 0;
        _shelfX = 0;
    }
    if (_shelfTop + surface->h + Padding > Height) return std::nullopt;
    // The padding is written too, so what an earlier text left there never shows at the edges.
    SDL_Surface* padded =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w + Padding, surface->h + Padding, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!padded) return std::nullopt;
    SDL_FillRect(padded, nullptr, 0);
    // Copies the alpha as it is; blending onto the transparent surface would alter the glyphs'
    // soft edges.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect copy{0, 0, surface->w, surface->h};
    const bool copied = SDL_BlitSurface(surface, nullptr, padded, &copy) == 0;
    const SDL_Rect area{_shelfX, _shelfTop, padded->w, padded->h};
    const bool uploaded = copied && SDL_UpdateTexture(_texture, &area, padded->pixels, padded->pitch) == 0;
    SDL_FreeSurface(padded);
    if (!uploaded) return std::nullopt;
    // The shelf advances only after a successful upload, so a refused text uses up no room on it.
    _shelfX += area.w;
    _shelfHeight = std::max(_shelfHeight, area.h);
    return SDL_Rect{area.x, area.y, surface->w, surface->h};
}

}  // namespace Engine
