#pragma once
// Text for the UI painter: opens the UI font once per size and keeps the texture of every string
// it has rendered, by string, size and colour, so a text that does not change costs one copy per
// frame. Textures not asked for during a number of frames are dropped, so counters that change
// every frame do not make the cache grow without end. A font that cannot be opened is reported in
// one log line; after that every request returns nothing and no text is drawn.
//
// On a GPU renderer the texts share one TextAtlas (a draw call per texture is what costs there);
// a text the atlas cannot take gets a texture of its own, as every text does on the software
// renderer.
#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class TextAtlas;

struct TextTexture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0;
    int height = 0;
    int x = 0;  // where the text is in the texture
    int y = 0;
};

class FontCache {
public:
    // Frames a texture may go unused before it is dropped.
    static constexpr int FramesKept = 120;

    static std::filesystem::path DefaultFontPath();
    // Why `fontFile` cannot be used for text, or nullopt when it opens as a font. A program checks
    // this before it shows anything, since a missing font only shows as buttons without labels.
    static std::optional<std::string> OpenProblem(const std::filesystem::path& fontFile);

    explicit FontCache(std::filesystem::path fontFile = DefaultFontPath());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The texture of `text` at `size` logical pixels in `color` (alpha ignored: the painter applies
    // it when drawing), made for `renderer`. Nothing for an empty text, a size that is not
    // positive, or a missing font. Asking with another renderer drops every texture made so far.
    TextTexture Get(SDL_Renderer* renderer, const std::string& text, int size, Color color);
    // Ends a frame: drops the textures unused for FramesKept frames.
    void EndFrame();
    // The atlas the texts for `renderer` share, or null when they have textures of their own.
    const TextAtlas* Atlas(SDL_Renderer* renderer);

    size_t CachedTextures() const { return _textures.size(); }
    bool FontMissing() const { return _fontMissing; }

private:
    using Key = std::tuple<std::string, int, uint32_t>;  // text, size, packed rgb
    struct Entry {
        TextTexture image;
        uint64_t lastUsedFrame = 0;
        bool inAtlas = false;
    };

    TTF_Font* Font(int size);
    void UseRenderer(SDL_Renderer* renderer);
    Entry Render(const std::string& text, int size, Color color);
    bool PlaceInAtlas(SDL_Surface* surface, TextTexture& image);
    static void Release(const Entry& entry);
    void DropTextures();

    std::filesystem::path _fontFile;
    bool _ttfStarted = false;
    bool _fontMissing = false;
    SDL_Renderer* _renderer = nullptr;
    std::map<int, TTF_Font*> _fonts;  // by size
    std::map<Key, Entry> _textures;
    std::unique_ptr<TextAtlas> _atlas;  // GPU renderers only
    uint64_t _frame = 0;
};

}  // namespace Engine
