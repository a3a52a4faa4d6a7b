#pragma once
// Whether the unit figures of this run are drawn, and so exist as scene objects at all. They are
// where a frame is drawn: in the window and the browser (a renderer is attached before the first
// level loads) and in a headless run that draws its last frame into a picture, which asks for
// them before it starts. Every other run (sim, levels, tests without a renderer) plays the same
// battle on the rules alone and builds no figure, no jump tween and no animator.
namespace Gameplay::Units {

class UnitDrawing {
public:
    // Read when a level loads.
    static bool IsOn();
    // This run draws a picture later on: its levels keep their figures although no renderer is
    // attached yet.
    static void Require();
};

}  // namespace Gameplay::Units
