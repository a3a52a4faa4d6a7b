#pragma once
// Draws the screen-space user interface over the 3D pass (the scene renderer's overlay hook):
// every active Image and Text of every enabled canvas, in UiSystem's draw order, on the logical
// 1080 x 1920 canvas. Images become triangles (UiShapeGeometry) sent in batches between texts, so
// the draw order holds, or, on the software renderer and once they look the same two frames
// running, copies of their cached textures (UiShapeCache); texts (and their drop shadows) come
// from the FontCache. On a GPU renderer the shapes are drawn from the texts' atlas instead, so SDL
// can merge the whole interface into a few draw calls. The keys' focused button has a ring around
// it, over everything. A Button's own graphic shows its state:
// darker while pressed, faded while not interactable.
#include "engine/core/Color.h"
#include "engine/platform/sdl/FontCache.h"
#include "engine/platform/sdl/OverlayPainter.h"
#include "engine/platform/sdl/UiShapeCache.h"
#include "engine/platform/sdl/UiShapeGeometry.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

struct SDL_Vertex;

namespace Engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

class SdlUiPainter : public OverlayPainter {
public:
    static constexpr float PressedShade = 0.75f;                     // colour times this while held
    static constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // while not interactable
    static constexpr Color FocusRingColor{1.0f, 0.86f, 0.3f, 1.0f};  // around the keys' focused button

    explicit SdlUiPainter(std::filesystem::path fontFile = FontCache::DefaultFontPath());
    ~SdlUiPainter() override;

    void Paint(World& world, SDL_Renderer* renderer) override;

    const FontCache& Fonts() const { return _fonts; }
    const UiShapeCache& Shapes() const { return _shapes; }
    // The multiplier a button's state puts on its own graphic: white when idle or absent.
    static Color ButtonTint(const Button* button);

private:
    void AddImage(const Image& image);
    void AddFocusRing(const Rect& button);
    void AddShape(const UiShape& shape);
    void DrawText(const Text& text);
    void DrawTextTexture(const Text& text, const RectTransform& layout, Color color, glm::vec2 offset);
    void Flush();
    void ReportFailure();
    int CircleSegmentsOnScreen(const Rect& rect) const;
    static float Roll(const GameObject& object);

    FontCache _fonts;
    SDL_Renderer* _renderer = nullptr;
    UiShapeCache _shapes;
    std::vector<UiVertex> _shapeGeometry;     // scratch: one image's triangles
    std::vector<SDL_Vertex> _shapeTriangles;  // and as SDL takes them
    std::vector<SDL_Vertex> _batch;           // triangles waiting to be drawn, in order
    bool _reportedFailure = false;            // a failing renderer is reported once, not every frame
};

}  // namespace Engine
