#pragma once
// One texture that holds many rendered texts side by side, for GPU renderers (WebGL in the
// browser). There every texture of its own costs a draw call of its own, while SDL merges
// consecutive draws from one texture in one blend mode into a single call: with all texts, and
// the interface's shapes (drawn from a white corner of the same texture), in one atlas, the whole
// interface is a handful of calls instead of one or two per label.
//
// Texts are packed on shelves, left to right. Nothing is freed on its own: when a text no longer
// fits, the owner clears the atlas and places again what it still needs. A place is taken by
// copying pixels into the texture, which makes SDL first carry out the draws queued from it, so
// clearing in the middle of a frame never changes a text already drawn. The white corner stays.
#include <SDL.h>

#include <optional>

namespace Engine {

class TextAtlas {
public:
    static constexpr int Width = 2048;
    static constexpr int Height = 1024;

    // Null texture (and nothing placed) when the renderer cannot make it.
    explicit TextAtlas(SDL_Renderer* renderer);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    SDL_Texture* Texture() const { return _texture; }
    // Where `surface` was copied, or nothing when it does not fit (until Clear) or SDL refused.
    std::optional<SDL_Rect> Place(SDL_Surface* surface);
    void Clear();
    // A texture coordinate that reads pure white whatever the filtering: vertex colours through
    // it come out unchanged, so untextured triangles can share the texts' draw calls.
    SDL_FPoint WhiteTexel() const;

private:
    static constexpr int WhiteSize = 4;
    static constexpr int Padding = 1;  // transparent pixels between texts, so none bleeds into another

    SDL_Texture* _texture = nullptr;
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfX = 0;
};

}  // namespace Engine
