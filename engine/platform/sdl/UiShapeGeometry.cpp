// Outlines, fill cuts and fan triangulation of UI shapes.
#include "engine/platform/sdl/UiShapeGeometry.h"

#include "engine/ui/UiGradient.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Angle of `offset` clockwise from straight up on the y-down screen, in 0..2pi.
float ClockwiseFromTop(glm::vec2 offset) {
    // The swapped arguments put zero at the top: an offset of (1, 0) gives a quarter turn, and
    // (-1, 0) gives minus a quarter, which the next line lifts to three quarters.
    float angle = std::atan2(offset.x, -offset.y);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

glm::vec2 Average(const std::vector<glm::vec2>& points) {
    // The points must not be empty, or the division is by zero; Append checks for three first.
    glm::vec2 sum{0.0f};
    for (const glm::vec2& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// The inverse of ClockwiseFromTop: 0 gives (0, -1), straight up, and a quarter turn gives (1, 0).
glm::vec2 DirectionAt(float angle) { return {std::sin(angle), -std::cos(angle)}; }

// Where the ray from `centre` along `direction` leaves the convex polygon around it.
glm::vec2 BoundaryAlong(const std::vector<glm::vec2>& polygon, glm::vec2 centre, glm::vec2 direction) {
    // Stays zero when no edge is hit, which makes the result the centre itself.
    float nearest = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i] - centre;
        const glm::vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const float denominator = direction.x * edge.y - direction.y * edge.x;
        // The cross product vanishes when the ray runs parallel to the edge, where the divisions
        // below would blow up.
        if (std::abs(denominator) < 1e-9f) continue;
        // Solves centre + direction * t = polygon[i] + edge * s, with t the distance along the ray
        // and s the fraction along the edge.
        const float t = (a.x * edge.y - a.y * edge.x) / denominator;
        const float s = (a.x * direction.y - a.y * direction.x) / denominator;
        // The slack on s keeps a ray aimed exactly at a corner from slipping between its two edges
        // through rounding.
        if (t > 0.0f && s >= -1e-5f && s <= 1.0f + 1e-5f) nearest = std::max(nearest, t);
    }
    return centre + direction * nearest;
}

void AppendArc(std::vector<glm::vec2>& points, glm::vec2 centre, glm::vec2 radius, float from, float to, int segments) {
    // Both ends are included, so this adds segments + 1 points; segments must be at least 1.
    for (int i = 0; i <= segments; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + radius * DirectionAt(angle));
    }
}

}  // namespace

void UiShapeGeometry::Append(const UiShape& shape, std::vector<UiVertex>& out, int circleSegments) {
    if (shape.fillAmount <= 0.0f || shape.rect.size.x <= 0.0f || shape.rect.size.y <= 0.0f) return;
    std::vector<glm::vec2> polygon = Outline(shape, circleSegments);
    glm::vec2 fanCentre = shape.rect.Center();
    if (shape.fillAmount < 1.0f && shape.fillMethod == FillMethod::Radial) {
        polygon = RadialSector(polygon, fanCentre, shape.fillAmount * kTwoPi);
    } else if (shape.fillAmount < 1.0f) {
        // A rect at x = 100 that is 200 wide, filled to 0.25, is cut at x = 150.
        polygon = ClipRightOf(polygon, shape.rect.position.x + shape.rect.size.x * shape.fillAmount);
        if (polygon.size() < 3) return;
        // The rect's centre can lie outside what the cut left, as it does below half fill; the
        // average of a convex polygon's corners lies inside it.
        fanCentre = Average(polygon);
    }
    // Cutting and colouring use unturned points and only the final position is turned, so the
    // gradient and the fill edge roll with the element.
    const UiVertex hub{Turned(shape, fanCentre), ColorAt(shape, fanCentre)};
    for (size_t i = 0; i + 1 < polygon.size(); ++i) {
        out.push_back(hub);
        out.push_back({Turned(shape, polygon[i]), ColorAt(shape, polygon[i])});
        out.push_back({Turned(shape, polygon[i + 1]), ColorAt(shape, polygon[i + 1])});
    }
    // A closed outline also needs its last edge; a radial sector is an open fan around its hub.
    if (shape.fillMethod == FillMethod::Radial && shape.fillAmount < 1.0f) return;
    out.push_back(hub);
    out.push_back({Turned(shape, polygon.back()), ColorAt(shape, polygon.back())});
    out.push_back({Turned(shape, polygon.front()), ColorAt(shape, polygon.front())});
}

// An edge of n segments strays from a circle of radius r by r * (1 - cos(pi / n)) at its middle.
int UiShapeGeometry::CircleSegmentsFor(float radius) {
    constexpr float kLargestStray = 0.25f;
    // Smaller radii would take the arccosine's argument to 0 or lower, below -1 under half this
    // value, and a zero radius would divide by zero.
    if (radius <= kLargestStray) return FewestCircleSegments;
    const float needed = glm::pi<float>() / std::acos(1.0f - kLargestStray / radius);
    // Rounded up to stay within the stray: a radius of 20 needs about 19.85, so 20 edges. Beyond a
    // radius of roughly 116 the upper limit decides.
    return std::clamp(static_cast<int>(std::ceil(needed)), FewestCircleSegments, CircleSegments);
}

// Clockwise on screen, starting at the top.
std::vector<glm::vec2> UiShapeGeometry::Outline(const UiShape& shape, int circleSegments) {
    const Rect& rect = shape.rect;
    std::vector<glm::vec2> points;
    if (shape.shape == ImageShape::Circle) {
        // Stops one step short of the full turn so the first point is not repeated; Append draws
        // the closing edge. With 48 segments, 47 steps of 7.5 degrees end at 352.5. Needs at least
        // 2 segments.
        const float last = kTwoPi * (1.0f - 1.0f / static_cast<float>(circleSegments));
        AppendArc(points, rect.Center(), rect.size * 0.5f, 0.0f, last, circleSegments - 1);
        return points;
    }
    if (shape.shape == ImageShape::Hexagon) {
        const glm::vec2 centre = rect.Center(), half = rect.size * 0.5f;
        // This outline starts at the right corner instead of the top, still clockwise.
        // RadialSector sorts by angle, so it does not depend on the starting corner.
        return {{centre.x + half.x, centre.y},
                {centre.x + half.x * 0.5f, centre.y + half.y},
                {centre.x - half.x * 0.5f, centre.y + half.y},
                {centre.x - half.x, centre.y},
                {centre.x - half.x * 0.5f, centre.y - half.y},
                {centre.x + half.x * 0.5f, centre.y - half.y}};
    }
    // Half the shorter side is the limit at which neighbouring arcs meet without crossing: a 100
    // by 40 rect asking for 30 gets 20.
    const float radius = shape.shape == ImageShape::Rounded
                             ? std::clamp(shape.cornerRadius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f)
                             : 0.0f;
    const glm::vec2 min = rect.position, max = rect.Max();
    if (radius <= 0.0f) return {min, {max.x, min.y}, max, {min.x, max.y}};
    const glm::vec2 r{radius};
    const float quarter = kTwoPi / 4.0f;
    // The arcs run top right, bottom right, bottom left, top left. The straight sides need no
    // points of their own, being the edges between one arc's end and the next one's start.
    AppendArc(points, {max.x - radius, min.y + radius}, r, 0.0f, quarter, CornerSegments);
    AppendArc(points, {max.x - radius, max.y - radius}, r, quarter, 2 * quarter, CornerSegments);
    AppendArc(points, {min.x + radius, max.y - radius}, r, 2 * quarter, 3 * quarter, CornerSegments);
    AppendArc(points, {min.x + radius, min.y + radius}, r, 3 * quarter, 4 * quarter, CornerSegments);
    return points;
}

// The part of a convex polygon with x <= maxX (one Sutherland-Hodgman step).
std::vector<glm::vec2> UiShapeGeometry::ClipRightOf(const std::vector<glm::vec2>& polygon, float maxX) {
    std::vector<glm::vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        if (a.x <= maxX) kept.push_back(a);
        // Adds the crossing point when the edge's ends lie on different sides: from x = 100 to 300
        // with maxX 150, it is a quarter of the way along.
        if ((a.x < maxX) != (b.x < maxX) && a.x != b.x) kept.push_back(glm::mix(a, b, (maxX - a.x) / (b.x - a.x)));
    }
    return kept;
}

// The boundary from straight up clockwise to `sweep`: the start, every outline corner in
// between and the end, so straight edges stay straight.
std::vector<glm::vec2> UiShapeGeometry::RadialSector(const std::vector<glm::vec2>& polygon, glm::vec2 centre,
                                                     float sweep) {
    // The sweep is below a full turn, since Append calls this only for a fill amount under 1.
    std::vector<float> angles{0.0f, sweep};
    for (const glm::vec2& corner : polygon) {
        const float angle = ClockwiseFromTop(corner - centre);
        if (angle > 0.0f && angle < sweep) angles.push_back(angle);
    }
    // Corners were collected in outline order, and the fan needs them clockwise from the top. A
    // square swept by half a turn gives 0, 45, 135 and 180 degrees.
    std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> boundary;
    for (float angle : angles) boundary.push_back(BoundaryAlong(polygon, centre, DirectionAt(angle)));
    return boundary;
}

Color UiShapeGeometry::ColorAt(const UiShape& shape, glm::vec2 point) {
    if (!shape.gradient) return shape.color;
    // Append has already turned away rects without width or height, so neither division is by
    // zero.
    const glm::vec2 across = (point - shape.rect.position) / shape.rect.size;
    const float t =
        std::clamp(shape.gradient->Direction() == GradientDirection::Horizontal ? across.x : across.y, 0.0f, 1.0f);
    return shape.color * glm::mix(shape.gradient->Color1(), shape.gradient->Color2(), t);
}

glm::vec2 UiShapeGeometry::Turned(const UiShape& shape, glm::vec2 point) {
    if (shape.roll == 0.0f) return point;
    const glm::vec2 pivot = shape.rect.position + shape.rect.size * shape.pivot;
    const float c = std::cos(shape.roll), s = std::sin(shape.roll);
    const glm::vec2 offset = point - pivot;
    // With y pointing down this turns clockwise for a positive roll: a quarter turn takes an
    // offset of (1, 0) to (0, 1), from right of the pivot to below it.
    return pivot + glm::vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

}  // namespace Engine
