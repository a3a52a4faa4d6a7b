// Font opening, text rendering with SDL_ttf, and the texture cache with its ageing.
#include "engine/platform/sdl/FontCache.h"

#include "engine/core/Debug.h"
#include "engine/platform/sdl/TextAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {

// Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Alpha stays out of the key, so a fading text keeps using one cached texture. Pure red packs to
// 0xFF0000.
uint32_t PackRgb(Color color) {
    return (uint32_t{ToByte(color.r)} << 16) | (uint32_t{ToByte(color.g)} << 8) | ToByte(color.b);
}

}  // namespace

std::filesystem::path FontCache::DefaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::optional<std::string> FontCache::OpenProblem(const std::filesystem::path& fontFile) {
    constexpr int ANY_SIZE = 12;
    if (TTF_Init() != 0) return std::string("the text renderer does not start: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), ANY_SIZE);
    std::optional<std::string> problem;
    if (font)
        TTF_CloseFont(font);
    else
        problem = TTF_GetError();
    // Balances the TTF_Init above. SDL_ttf counts its starts, so a FontCache that is alive keeps
    // the library running.
    TTF_Quit();
    return problem;
}

FontCache::FontCache(std::filesystem::path fontFile) : _fontFile(std::move(fontFile)) {
    _ttfStarted = TTF_Init() == 0;
    if (!_ttfStarted) {
        Debug::LogError("Cannot start the text renderer: {0}; texts are not drawn", TTF_GetError());
        // Makes Get return before it tries to open a font without the library.
        _fontMissing = true;
    }
}

FontCache::~FontCache() {
    // The renderer last used must still exist here, since SDL frees a renderer's textures along
    // with it. Fonts are closed next, before the library that owns them stops.
    DropTextures();
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

TextTexture FontCache::Get(SDL_Renderer* renderer, const std::string& text, int size, Color color) {
    if (text.empty() || size <= 0 || _fontMissing) return {};
    UseRenderer(renderer);
    const Key key{text, size, PackRgb(color)};
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        // Render may erase other entries from `_textures` when the atlas starts again, so the
        // iterator is taken from the emplace that follows, not kept from before.
        Entry entry = Render(text, size, color);
        // A failed render is not cached: the next request tries again, unless the font was marked
        // missing.
        if (!entry.image.texture) return {};
        found = _textures.emplace(key, entry).first;
    }
    found->second.lastUsedFrame = _frame;
    return found->second.image;
}

const TextAtlas* FontCache::Atlas(SDL_Renderer* renderer) {
    UseRenderer(renderer);
    return _atlas && _atlas->Texture() ? _atlas.get() : nullptr;
}

// Another renderer cannot use the textures made so far.
void FontCache::UseRenderer(SDL_Renderer* renderer) {
    if (renderer == _renderer) return;
    // Must run while `_renderer` still names the old renderer's textures' owner; it also drops the
    // old atlas, so a software or null renderer ends up without one.
    DropTextures();
    _renderer = renderer;
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
        _atlas = std::make_unique<TextAtlas>(renderer);
}

void FontCache::EndFrame() {
    ++_frame;
    std::erase_if(_textures, [this](const auto& item) {
        // A text last used in frame 10 survives until the counter reads 130 and goes at 131, where
        // the difference is 121.
        const bool stale = _frame - item.second.lastUsedFrame > static_cast<uint64_t>(FramesKept);
        if (stale) Release(item.second);
        return stale;
    });
}

TTF_Font* FontCache::Font(int size) {
    if (auto found = _fonts.find(size); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), size);
    if (!font) {
        Debug::LogError("Cannot open the UI font {0}: {1}; texts are not drawn", _fontFile.string(), TTF_GetError());
        // One size that fails to open stops all text, including sizes opened earlier, because Get
        // checks this flag first.
        _fontMissing = true;
        return nullptr;
    }
    return _fonts.emplace(size, font).first->second;
}

FontCache::Entry FontCache::Render(const std::string& text, int size, Color color) {
    TTF_Font* font = Font(size);
    if (!font) return {};
    // Always opaque; the painter applies alpha when it draws.
    const SDL_Color foreground{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), foreground);
    if (!surface) return {};
    Entry entry;
    entry.image = {nullptr, surface->w, surface->h};
    entry.inAtlas = PlaceInAtlas(surface, entry.image);
    // Without an atlas, or when it refuses the text, the surface becomes a texture of its own. If
    // that fails too, the texture stays null and Get returns nothing.
    if (!entry.inAtlas) {
        entry.image.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (entry.image.texture) SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(surface);
    return entry;
}

// A full atlas starts again: the texts it held are rendered anew when next asked for.
bool FontCache::PlaceInAtlas(SDL_Surface* surface, TextTexture& image) {
    if (!_atlas || !_atlas->Texture()) return false;
    std::optional<SDL_Rect> place = _atlas->Place(surface);
    if (!place) {
        // These entries must go before the atlas is reused, or they would point at places holding
        // other texts. Texts with their own textures stay cached.
        std::erase_if(_textures, [](const auto& item) { return item.second.inAtlas; });
        _atlas->Clear();
        place = _atlas->Place(surface);
    }
    // Even the emptied atlas refused the text, so Render falls back to a separate texture.
    if (!place) return false;
    image.texture = _atlas->Texture();
    image.x = place->x;
    image.y = place->y;
    return true;
}

void FontCache::Release(const Entry& entry) {
    // A text in the atlas only borrows the shared texture; destroying it here would take every
    // other text with it.
    if (!entry.inAtlas) SDL_DestroyTexture(entry.image.texture);
}

void FontCache::DropTextures() {
    for (auto& [key, entry] : _textures) Release(entry);
    _textures.clear();
    _atlas.reset();
}

}  // namespace Engine
