#pragma once
// The small vocabulary the screen recipes build their layouts with: anchored layouts and the
// element kinds every screen uses (a plain element, an image, a text, a labelled button), all on
// the fixed 1080 x 1920 portrait canvas.
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Scenes::Prefabs {

class UiElements {
public:
    using Layout = Engine::RectTransform::Layout;

    static constexpr int BUTTON_FONT_SIZE = 64;
    static constexpr glm::vec2 BUTTON_SIZE{600.0f, 170.0f};
    static inline const Engine::Color BUTTON_GREEN{0.2f, 0.65f, 0.3f, 1.0f};      // the main way on: play, continue
    static inline const Engine::Color BUTTON_GREY{0.32f, 0.34f, 0.4f, 1.0f};      // the other choices
    static inline const Engine::Color MENU_BACKGROUND{0.1f, 0.12f, 0.18f, 1.0f};  // behind the menus' screens
    static inline const Engine::Color COIN_GOLD{1.0f, 0.8f, 0.2f, 1.0f};          // coins wherever they are shown

    // Anchored at one point of the parent: `anchor` and `pivot` as fractions, offset in pixels.
    static Layout PointLayout(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size);
    // Covering the whole parent.
    static Layout StretchLayout();
    // Centred `offset` pixels below the top-centre of the parent (above it when negative).
    static Layout FromTopCentre(float offset, glm::vec2 size);

    static Engine::GameObject& AddElement(Engine::GameObject& parent, const char* name, const Layout& layout);
    static Engine::Image& AddImage(Engine::GameObject& parent, const char* name, const Layout& layout,
                                   Engine::Color color, Engine::ImageShape shape = Engine::ImageShape::Rounded);
    static Engine::Text& AddText(Engine::GameObject& parent, const char* name, const Layout& layout, const char* text,
                                 int fontSize, Engine::Color color = Engine::Color{1.0f});
    // A rounded image of `color` with `label` across it and a Button on the same object, which
    // clicks with the game's button sound.
    static Engine::Button& AddButton(Engine::GameObject& parent, const char* name, const Layout& layout,
                                     const char* label, Engine::Color color);
};

}  // namespace Scenes::Prefabs
