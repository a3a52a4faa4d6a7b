#pragma once
// Logical canvas coordinates and the device pixels SDL's renderers make of them: SDL multiplies a
// coordinate by the renderer's scale and truncates it toward zero. The way back gives a whole
// device pixel a quarter pixel toward zero's other side, so that SDL's truncation lands on that
// very pixel whatever the rounding of the scale: what is drawn at a snapped position is drawn
// exactly where SDL would have put it.
namespace Engine {

struct DevicePixels {
    static int Snap(float logical, float scale) { return static_cast<int>(logical * scale); }
    static float ToLogical(int pixel, float scale) {
        return (static_cast<float>(pixel) + (pixel < 0 ? -0.25f : 0.25f)) / scale;
    }
};

}  // namespace Engine
