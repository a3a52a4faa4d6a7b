#pragma once
// The triangles of an Image on the logical canvas: its shape (rectangle, rounded rectangle,
// ellipse, flat-top hexagon; a sprite is drawn as its tinted rectangle, as the game ships no sprite art), cut by
// its fill amount (horizontal from the left edge, radial clockwise from the top), coloured per
// vertex by the image colour times the two-colour gradient across the element, and turned
// around the pivot by the element's roll. Every shape is convex, so a fan covers it.
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class UiGradient;

struct UiVertex {
    glm::vec2 position;
    Color color;
};

struct UiShape {
    Rect rect;
    glm::vec2 pivot{0.5f};  // fraction of the rect the roll turns around
    float roll = 0.0f;      // radians, clockwise on the y-down screen
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    Color color{1.0f};
    const UiGradient* gradient = nullptr;
};

class UiShapeGeometry {
public:
    static constexpr int CircleSegments = 48;
    static constexpr int FewestCircleSegments = 12;
    static constexpr int CornerSegments = 6;

    // Appends the shape's triangles (three vertices each) to `out`, a circle cut into
    // `circleSegments` edges.
    static void Append(const UiShape& shape, std::vector<UiVertex>& out, int circleSegments = CircleSegments);
    // The fewest edges, between FewestCircleSegments and CircleSegments, that keep a circle of
    // `radius` pixels within a quarter of a pixel of round. A GPU renderer pays for every
    // triangle (SwiftShader, the browser's software WebGL, most of all), and the interface's
    // small rings and dots need far fewer than a large circle does.
    static int CircleSegmentsFor(float radius);

private:
    static std::vector<glm::vec2> Outline(const UiShape& shape, int circleSegments);
    static std::vector<glm::vec2> ClipRightOf(const std::vector<glm::vec2>& polygon, float maxX);
    static std::vector<glm::vec2> RadialSector(const std::vector<glm::vec2>& polygon, glm::vec2 centre, float sweep);
    static Color ColorAt(const UiShape& shape, glm::vec2 point);
    static glm::vec2 Turned(const UiShape& shape, glm::vec2 point);
};

}  // namespace Engine
