// How finely a circle of the interface is cut: no coarser than a quarter pixel off round, no finer
// than that needs, within the fixed bounds; and a circle drawn with fewer edges has that many.
#include "engine/platform/sdl/UiShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::UiShapeGeometry;

// How far the middle of an edge of a circle cut into `segments` lies inside it.
float Stray(float radius, int segments) {
    return radius * (1.0f - std::cos(3.14159265f / static_cast<float>(segments)));
}

TEST(UiCircleSegmentsTest, FewestEdgesThatStayWithinAQuarterPixelBetweenTheBounds) {
    for (float radius : {0.0f, 0.1f, 1.0f, 5.0f, 14.0f, 30.0f, 60.0f, 100.0f, 150.0f, 500.0f, 5000.0f}) {
        const int segments = UiShapeGeometry::CircleSegmentsFor(radius);
        SCOPED_TRACE(radius);
        EXPECT_GE(segments, UiShapeGeometry::FewestCircleSegments);
        EXPECT_LE(segments, UiShapeGeometry::CircleSegments);
        if (segments < UiShapeGeometry::CircleSegments) {
            EXPECT_LE(Stray(radius, segments), 0.25f + 1e-4f);
        }
        if (segments > UiShapeGeometry::FewestCircleSegments) {
            EXPECT_GT(Stray(radius, segments - 1), 0.25f);
        }
    }
    EXPECT_EQ(UiShapeGeometry::CircleSegmentsFor(1.0f), UiShapeGeometry::FewestCircleSegments);
    EXPECT_EQ(UiShapeGeometry::CircleSegmentsFor(5000.0f), UiShapeGeometry::CircleSegments);
}

TEST(UiCircleSegmentsTest, CircleIsAFanOfAsManyTrianglesAsEdgesAndOtherShapesDoNotChange) {
    Engine::UiShape circle;
    circle.rect = {{100.0f, 100.0f}, {40.0f, 40.0f}};
    circle.shape = Engine::ImageShape::Circle;
    Engine::UiShape rounded = circle;
    rounded.shape = Engine::ImageShape::Rounded;
    rounded.cornerRadius = 8.0f;
    for (int segments : {UiShapeGeometry::FewestCircleSegments, 20, UiShapeGeometry::CircleSegments}) {
        std::vector<Engine::UiVertex> triangles, roundedTriangles, roundedAsBefore;
        UiShapeGeometry::Append(circle, triangles, segments);
        EXPECT_EQ(triangles.size(), 3u * static_cast<size_t>(segments));
        for (const Engine::UiVertex& vertex : triangles)
            EXPECT_LE(glm::distance(vertex.position, circle.rect.Center()), 20.0f + 1e-3f);
        UiShapeGeometry::Append(rounded, roundedTriangles, segments);
        UiShapeGeometry::Append(rounded, roundedAsBefore);
        EXPECT_EQ(roundedTriangles.size(), roundedAsBefore.size());
    }
}

}  // namespace
