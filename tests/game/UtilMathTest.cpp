// The vector, circle-placement and random-pick helpers, checked against worked numbers.
#include "CaseName.h"
#include "Util/CollectionExtension.h"
#include "Util/MathUtility.h"
#include "Util/Vector3Math.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using glm::vec3;

// The gap is held against the squared distance, not the distance itself: a gap of 0.01 accepts
// points less than 0.1 apart.
struct CompareCase {
    vec3 a, b;
    float gap;
    bool equal;
};

class CompareApproximatelyTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareApproximatelyTest, ComparesTheSquaredDistanceWithTheGap) {
    const CompareCase c = GetParam();
    EXPECT_EQ(Vector3Math::CompareApproximately(c.a, c.b, c.gap), c.equal);
}

// The third row pins the strict comparison, because 0.5 squared is exactly 0.25 in floating point.
// The second row is no exact tie: 0.1f squared rounds to slightly more than 0.01f. In the last row
// the distance is about 0.05, and its square 0.0025 lies below the gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareApproximatelyTest,
    ::testing::Values(CompareCase{{0, 0, 0}, {0.09f, 0, 0}, 0.01f, true},  // 0.0081 < 0.01
                      CompareCase{{0, 0, 0}, {0, 0, 0.1f}, 0.01f, false},  // 0.01 is not below
                      CompareCase{{0, 0, 0}, {0, 0.5f, 0}, 0.25f, false},  // equal counts as different
                      CompareCase{{1, 1, 1}, {1, 1, 1}, 0.0f, false},      // nothing is below 0
                      CompareCase{{1, 2, 3}, {1, 2, 3.05f}, 0.01f, true}),
    [](const auto& info) {
        // Test names must be unique within a suite. The rows differ in b or gap, so a can be left
        // out of the name.
        return Testing::CaseName("To", info.param.b.x, "_", info.param.b.y, "_", info.param.b.z, "Gap", info.param.gap);
    });

// A distance of 5e-6 already counts as coincident, which avoids dividing by a tiny length. In the
// last check the difference is (3, 0, 4) with length 5, giving (0.6, 0, 0.8).
TEST(Vector3MathTest, DirectionIsUnitLengthOrZeroForCoincidentPoints) {
    EXPECT_EQ(Vector3Math::Direction({1, 2, 3}, {1, 2, 3}), vec3(0.0f));
    EXPECT_EQ(Vector3Math::Direction({0, 0, 0}, {0, 0, 5e-6f}), vec3(0.0f));
    const vec3 d = Vector3Math::Direction({1, 0, 1}, {4, 0, 5});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.y, 0.0f);
    EXPECT_FLOAT_EQ(d.z, 0.8f);
}

TEST(Vector3MathTest, MultIsComponentWise) {
    EXPECT_EQ(Vector3Math::Mult(vec3(1, -2, 3), vec3(4, 5, -6)), vec3(4, -10, -18));
    EXPECT_EQ(Vector3Math::Mult(glm::vec2(2, 3), glm::vec2(-1, 4)), glm::vec2(-2, 12));
}

using AxisDistance = float (*)(const vec3&, const vec3&);

// One table serves all the distance helpers because they share a signature and can be held as
// plain function pointers.
struct AxisCase {
    const char* name;
    AxisDistance distance;
    float expected;    // between a = (1, 2, 3) and b = (4, 6, 15)
    // For the single-axis helpers this is the sum of the two other axes, so one shift checks both
    // of them.
    vec3 ignoredAxis;  // moving b along it changes nothing
};

class AxisDistanceTest : public ::testing::TestWithParam<AxisCase> {};

// Swapping the points must not change the sign: GetDistanceX gives 3 both ways, never -3. The
// shift of 100 along the ignored axes would swamp the result if one of them leaked into it.
TEST_P(AxisDistanceTest, MeasuresOnlyItsAxesAndIsSymmetric) {
    const AxisCase c = GetParam();
    const vec3 a(1, 2, 3), b(4, 6, 15);
    EXPECT_FLOAT_EQ(c.distance(a, b), c.expected) << c.name;
    EXPECT_FLOAT_EQ(c.distance(b, a), c.expected) << c.name;
    EXPECT_FLOAT_EQ(c.distance(a, b + c.ignoredAxis * 100.0f), c.expected) << c.name;
}

// The difference b - a is (3, 4, 12), so the squares to combine are 9, 16 and 144. XY, for
// example, gives 9 + 16 = 25 squared and 5 as a distance.
INSTANTIATE_TEST_SUITE_P(Axes, AxisDistanceTest,
                         ::testing::Values(AxisCase{"SqrXZ", &Vector3Math::GetSqrDistanceXZ, 9 + 144, {0, 1, 0}},
                                           AxisCase{"SqrXY", &Vector3Math::GetSqrDistanceXY, 9 + 16, {0, 0, 1}},
                                           AxisCase{"SqrYZ", &Vector3Math::GetSqrDistanceYZ, 16 + 144, {1, 0, 0}},
                                           AxisCase{"XZ", &Vector3Math::GetDistanceXZ, std::sqrt(153.0f), {0, 1, 0}},
                                           AxisCase{"XY", &Vector3Math::GetDistanceXY, 5, {0, 0, 1}},
                                           AxisCase{"YZ", &Vector3Math::GetDistanceYZ, std::sqrt(160.0f), {1, 0, 0}},
                                           AxisCase{"X", &Vector3Math::GetDistanceX, 3, {0, 1, 1}},
                                           AxisCase{"Y", &Vector3Math::GetDistanceY, 4, {1, 0, 1}},
                                           AxisCase{"Z", &Vector3Math::GetDistanceZ, 12, {1, 1, 0}}),
                         [](const auto& info) { return Testing::CaseName(info.param.name); });

struct CircleCase {
    float maxAngle;
    int maxCount;
    int currentIndex;
    vec3 offset;  // expected result minus the origin, radius 2
};

class CirclePositionTest : public ::testing::TestWithParam<CircleCase> {};

// The origin is away from zero on all axes, so a result that forgot to add it would fail. Height
// must be passed through unchanged and is compared exactly, while x and z go through rounded
// trigonometry and get a tolerance.
TEST_P(CirclePositionTest, SpreadsPointsOverTheArcFromPlusZTowardPlusX) {
    const CircleCase c = GetParam();
    const vec3 origin(10, 3, -4);
    const vec3 p = Util::MathUtility::GetCirclePosition2D(origin, c.maxAngle, c.maxCount, c.currentIndex, 2.0f);
    EXPECT_NEAR(p.x - origin.x, c.offset.x, 1e-5f);
    EXPECT_EQ(p.y, origin.y);
    EXPECT_NEAR(p.z - origin.z, c.offset.z, 1e-5f);
}

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// The angle of a point is maxAngle / maxCount * currentIndex, measured from +Z. The half circle
// with two points shows that the division is by the count and not by the count less one: index 1
// lies at 90 degrees, on +X, and not at 180 degrees on -Z. Over a full circle this keeps the last
// point from falling on the first.
INSTANTIATE_TEST_SUITE_P(Cases, CirclePositionTest,
                         ::testing::Values(CircleCase{TWO_PI, 4, 0, {0, 0, 2}}, CircleCase{TWO_PI, 4, 1, {2, 0, 0}},
                                           CircleCase{TWO_PI, 4, 2, {0, 0, -2}}, CircleCase{TWO_PI, 4, 3, {-2, 0, 0}},
                                           CircleCase{std::numbers::pi_v<float>, 2, 1, {2, 0, 0}},
                                           CircleCase{1.0f, 3, 0, {0, 0, 2}}),
                         [](const auto& info) {
                             return Testing::CaseName("Angle", info.param.maxAngle, "Count", info.param.maxCount,
                                                      "Index", info.param.currentIndex);
                         });

class RandomElementTest : public ::testing::Test {
protected:
    Engine::World _world;
};

// Addresses are collected rather than values, so a helper that returned a copy would fail. With
// four equally likely items, the chance that 400 picks miss one is negligible.
TEST_F(RandomElementTest, ReturnsTheElementItselfAndReachesEveryIndex) {
    std::vector<int> items{10, 20, 30, 40};
    std::set<int*> seen;
    for (int i = 0; i < 400; ++i) seen.insert(&Util::CollectionExtension::RandomElement(items));
    EXPECT_EQ(seen, (std::set<int*>{&items[0], &items[1], &items[2], &items[3]}));

    // With one element the only valid index is 0, so repeated picks would expose a range that
    // reaches one too far. The helper must also accept std::array and built-in arrays.
    std::array<int, 1> single{7};
    int plain[1] = {9};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(&Util::CollectionExtension::RandomElement(single), &single[0]);
        EXPECT_EQ(Util::CollectionExtension::RandomElement(plain), 9);
    }
}

// Picks draw from a generator whose state lasts between calls. Without the second Seed the next 32
// picks would carry on the sequence instead of starting it again.
TEST_F(RandomElementTest, SameSeedRepeatsThePicks) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    auto picks = [&] {
        std::vector<int> out;
        for (int i = 0; i < 32; ++i) out.push_back(Util::CollectionExtension::RandomElement(items));
        return out;
    };
    Util::CollectionExtension::Seed(42);
    const auto first = picks();
    Util::CollectionExtension::Seed(42);
    EXPECT_EQ(picks(), first);
}

// There is no element to refer to, so the helper has to throw instead of returning a reference.
TEST_F(RandomElementTest, EmptyCollectionIsAnOutOfRangeError) {
    std::vector<int> empty;
    EXPECT_THROW(Util::CollectionExtension::RandomElement(empty), std::out_of_range);
}

}  // namespace
