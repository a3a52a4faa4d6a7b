#pragma once
// A line of text drawn in its element's rectangle with the UI font, at a size in logical pixels,
// aligned inside the rectangle.
#include "engine/ui/Graphic.h"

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

private:
    std::string _text;
    int _fontSize = 48;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
};

} // namespace Engine
