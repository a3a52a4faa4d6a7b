// Layouts and element kinds shared by the screen recipes.
#include "Scenes/Prefabs/UiElements.h"

#include "Gameplay/FX/GameSounds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Scenes::Prefabs {

// Both anchor corners are the same point, so the element keeps its `size` whatever the size of the
// parent.
UiElements::Layout UiElements::PointLayout(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
    return {anchor, anchor, pivot, offset, size};
}

UiElements::Layout UiElements::StretchLayout() {
    // The anchors span the parent from corner to corner, and the zero offset and size add nothing
    // to that span, so the element follows the parent's size.
    return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f)};
}

UiElements::Layout UiElements::FromTopCentre(float offset, glm::vec2 size) {
    // The pivot is the element's own centre, so `offset` leads to its middle and not to its top
    // edge: a 140 pixel high title at 130 covers 60 to 200.
    return PointLayout({0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, offset}, size);
}

Engine::GameObject& UiElements::AddElement(Engine::GameObject& parent, const char* name, const Layout& layout) {
    Engine::GameObject& element = Engine::GameObject::Create(name, &parent);
    // The layout is set here, before AddImage or AddText puts its component on the element.
    element.AddComponent<Engine::RectTransform>().SetLayout(layout);
    return element;
}

Engine::Image& UiElements::AddImage(Engine::GameObject& parent, const char* name, const Layout& layout,
                                    Engine::Color color, Engine::ImageShape shape) {
    auto& image = AddElement(parent, name, layout).AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetShape(shape);
    return image;
}

Engine::Text& UiElements::AddText(Engine::GameObject& parent, const char* name, const Layout& layout, const char* text,
                                  int fontSize, Engine::Color color) {
    auto& label = AddElement(parent, name, layout).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Engine::Button& UiElements::AddButton(Engine::GameObject& parent, const char* name, const Layout& layout,
                                      const char* label, Engine::Color color) {
    // Image and Button share one object, while the label is a child stretched over it, so the
    // caption stays centred on the button at any size the layout gives.
    Engine::GameObject& object = AddImage(parent, name, layout, color).GetGameObject();
    AddText(object, "Label", StretchLayout(), label, BUTTON_FONT_SIZE);
    auto& button = object.AddComponent<Engine::Button>();
    // Set here so that buttons made through this helper sound alike without their callers doing
    // anything.
    button.SetClickSound(Gameplay::FX::GameSounds::BUTTON);
    return button;
}

}  // namespace Scenes::Prefabs
