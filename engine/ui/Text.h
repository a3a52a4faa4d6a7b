#pragma once
// A line of text drawn in its element's rectangle with the UI font, at a size in logical pixels,
// aligned inside the rectangle. An optional drop shadow (a copy in another colour, drawn first at
// an offset) keeps a number readable over bright and dark backgrounds alike.
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }

    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    // No shadow while its colour is fully transparent (the default).
    const Color& ShadowColor() const { return _shadowColor; }
    glm::vec2 ShadowOffset() const { return _shadowOffset; }
    void SetShadow(const Color& color, glm::vec2 offset) {
        _shadowColor = color;
        _shadowOffset = offset;
    }

private:
    std::string _text;
    Color _shadowColor{0.0f};
    glm::vec2 _shadowOffset{0.0f};
    int _fontSize = 48;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
};

}  // namespace Engine
