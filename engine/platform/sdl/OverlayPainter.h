#pragma once
// The hook through which the user-interface painter draws the screen-space canvas over the 3D
// pass. The scene renderer calls it once per frame, after the triangles and before the frame is
// shown, with SDL's renderer already set to the logical 1080 x 1920 canvas.
struct SDL_Renderer;

namespace Engine {

class World;

class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void Paint(World& world, SDL_Renderer* renderer) = 0;
};

}  // namespace Engine
