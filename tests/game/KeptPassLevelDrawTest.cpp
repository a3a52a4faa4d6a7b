// The largest shipped level drawn frame after frame through its battle, as a window draws it, with
// the 3D pass kept between frames: at every check the picture is the one the same frame drawn in
// full gives, to the pixel.
#include "ShippedLevelDraw.h"

namespace {

class KeptPassLevelDrawTest : public Testing::ShippedLevelDraw {
protected:
    KeptPassLevelDrawTest() : ShippedLevelDraw("Level_12") {
        full.Renderer().SetKeptPass(false);
        full.Renderer().SetOverlayPainter(&fullPainter);
    }
    ~KeptPassLevelDrawTest() override { full.Renderer().SetOverlayPainter(nullptr); }

    Engine::HeadlessScreenshot full{540, 960};
    Engine::SdlUiPainter fullPainter;
};

TEST_F(KeptPassLevelDrawTest, EveryCheckedFrameOfTheBattleMatchesTheFrameDrawnInFull) {
    constexpr int kFrames = 1500, kCheckEvery = 25;
    world.SetRenderer(&screenshot.Renderer());
    for (int frame = 1; frame <= kFrames; ++frame) {
        world.Step(kFrame);
        if (frame % kCheckEvery != 0) continue;
        full.Capture(world);
        ASSERT_TRUE(screenshot.Pixels() == full.Pixels()) << "frame " << frame;
    }
    world.SetRenderer(nullptr);
    EXPECT_GT(screenshot.Renderer().KeptPass().TileCount(), 0u) << "the pass was kept";
}

}  // namespace
