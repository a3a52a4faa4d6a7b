#pragma once
// A rectangle on the logical screen: top-left corner and size, y down.
#include <glm/vec2.hpp>

namespace Engine {

struct Rect {
    glm::vec2 position{0.0f};  // top-left corner
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    // Edges included, so a touch on the border of a button still counts.
    bool Contains(glm::vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
