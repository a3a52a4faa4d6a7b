#pragma once
// Draws a World's frame onto an SDL renderer (a window's or a software surface's): builds the 3D
// pass with the main camera (DrawListBuilder), clears to the background colour and submits the
// pass with SDL_RenderGeometry, then lets the overlay painter draw the canvas on top. On SDL's
// software renderer the pass is kept from frame to frame (KeptScenePass) and only what changed is
// drawn again.
//
// The portrait canvas is letterboxed in the output. In a wider output (a landscape window) the
// bands beside it carry the background on: the background colour with a faint lattice of hex
// cells, lighter towards the canvas, so the game sits on its own table rather than on black. The
// bands' triangles are made once per output size.
#include "engine/core/Color.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/KeptScenePass.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace Engine {

class OverlayPainter;

class SdlSceneRenderer : public FrameRenderer {
public:
    // `renderer` is borrowed; its logical size must already be set.
    explicit SdlSceneRenderer(SDL_Renderer* renderer);
    ~SdlSceneRenderer() override;

    void SetClearColor(Color color) {
        _clearColor = color;
        _bandsWidth = 0;  // the bands are made again in the new colour
    }
    void SetLighting(const Lighting& lighting) { _builder.SetLighting(lighting); }
    // Drawn after the 3D pass; nullptr for none. Borrowed.
    void SetOverlayPainter(OverlayPainter* painter) { _painter = painter; }

    // Whether the 3D pass is kept from frame to frame where the renderer allows it (the default);
    // off, every frame is drawn in full, as the reference the kept pass must match.
    void SetKeptPass(bool kept) { _keepPass = kept; }
    const KeptScenePass& KeptPass() const { return _keptPass; }

    void DrawFrame(World& world) override;
    // This frame's triangles, for inspection.
    const DrawList& LastDrawList() const { return _drawList; }

private:
    void ConvertDrawList();
    void Submit();
    void DrawBands();
    void BuildBands(int outputWidth, int outputHeight);

    SDL_Renderer* _renderer;
    DrawListBuilder _builder;
    DrawList _drawList;
    std::vector<SDL_Vertex> _batch;  // the draw list as SDL takes it
    KeptScenePass _keptPass;
    bool _keepPass = true;
    OverlayPainter* _painter = nullptr;
    std::vector<SDL_Vertex> _bands;
    int _bandsWidth = 0, _bandsHeight = 0;  // the output size the bands were made for
    Color _clearColor{0.12f, 0.16f, 0.22f, 1.0f};
    bool _reportedFailure = false;  // a failing renderer is reported once, not every frame
};

}  // namespace Engine
