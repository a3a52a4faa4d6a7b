// Easing curves: exact ends for every curve, and each curve's value half way, worked out by hand
// from the curve's formula.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using Engine::Ease;
using Engine::Easing;

namespace {

// One row of the table: the curve, the name its tests are given, and the value expected at
// progress 0.5.
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// An In curve and its Out partner are mirror images, so their half way values add up to 1: 0.25 +
// 0.75 for Quad, -0.015625 + 1.015625 for Elastic. InOut curves pass 0.5.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndPassesItsHalfWayValue) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, since a tween must land on its target without rounding error.
    // The half way value is allowed 1e-5.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
}

TEST_P(EaseCurve, ClampsProgressOutsideZeroToOne) {
    const EaseCase& c = GetParam();
    // The progress is clamped, not the result: Back and Elastic still leave the range 0 to 1 on
    // the way.
    EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
}

// A new row is tested without further code. Its name must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurve, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
