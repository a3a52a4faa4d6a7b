// Packing texts into the shared atlas: places never overlap or leave the texture, a text that
// does not fit is refused until the atlas is cleared, and the white corner stays white.
#include "engine/platform/sdl/TextAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::TextAtlas;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Filled(int width, int height, Uint32 argb) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, argb);
    return surface;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// A software renderer drawing into a surface: no window or display needed.
class TextAtlasTest : public ::testing::Test {
protected:
    Surface target = Filled(8, 8, 0);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    std::unique_ptr<TextAtlas> atlas = std::make_unique<TextAtlas>(renderer);

    ~TextAtlasTest() override {
        atlas.reset();
        SDL_DestroyRenderer(renderer);
    }
};

TEST_F(TextAtlasTest, PlacesTextsApartInsideTheTexture) {
    ASSERT_NE(atlas->Texture(), nullptr);
    const SDL_Rect bounds{0, 0, TextAtlas::Width, TextAtlas::Height};
    const SDL_Rect white{0, 0, 4, 4};
    std::vector<SDL_Rect> places;
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{300, 40}, {1500, 60}, {400, 30}, {2047, 20}, {10, 10}}) {
        const Surface text = Filled(width, height, 0xff00ff00u);
        const std::optional<SDL_Rect> place = atlas->Place(text.get());
        ASSERT_TRUE(place) << width << " x " << height;
        EXPECT_EQ(place->w, width);
        EXPECT_EQ(place->h, height);
        SDL_Rect inside;
        EXPECT_TRUE(SDL_IntersectRect(&*place, &bounds, &inside) && SDL_RectEquals(&inside, &*place));
        EXPECT_FALSE(Overlap(*place, white));
        for (const SDL_Rect& earlier : places) EXPECT_FALSE(Overlap(*place, earlier));
        places.push_back(*place);
    }
}

TEST_F(TextAtlasTest, RefusesWhatDoesNotFitUntilCleared) {
    const Surface tall = Filled(1000, TextAtlas::Height / 2, 0xffffffffu);
    ASSERT_TRUE(atlas->Place(tall.get()));
    ASSERT_TRUE(atlas->Place(tall.get()));   // beside the first, on the same shelf
    ASSERT_FALSE(atlas->Place(tall.get()));  // no room for a second shelf of that height
    const Surface wide = Filled(TextAtlas::Width + 1, 10, 0xffffffffu);
    EXPECT_FALSE(atlas->Place(wide.get()));  // never fits
    atlas->Clear();
    EXPECT_TRUE(atlas->Place(tall.get()));
}

TEST_F(TextAtlasTest, WhiteCornerDrawsVertexColoursUnchanged) {
    const SDL_FPoint white = atlas->WhiteTexel();
    const SDL_Color colour{40, 120, 200, 255};
    const std::vector<SDL_Vertex> quad{{{0, 0}, colour, white}, {{8, 0}, colour, white}, {{8, 8}, colour, white},
                                       {{0, 0}, colour, white}, {{8, 8}, colour, white}, {{0, 8}, colour, white}};
    ASSERT_EQ(SDL_RenderGeometry(renderer, atlas->Texture(), quad.data(), static_cast<int>(quad.size()), nullptr, 0),
              0);
    SDL_RenderPresent(renderer);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(target->pixels)[4 * target->w + 4], target->format, &r, &g, &b);
    EXPECT_EQ(r, colour.r);
    EXPECT_EQ(g, colour.g);
    EXPECT_EQ(b, colour.b);
}

}  // namespace
