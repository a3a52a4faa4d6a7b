// The easing formulas, written once per family (in, out, in-out) from the "in" curve where the
// family is symmetric, so the three variants cannot drift apart.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

float InElastic(float t) {
    constexpr float period = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * period);
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

using Curve = float (*)(float);

float Out(Curve in, float t) { return 1.0f - in(1.0f - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; }

// The in-curve of each family, indexed by (ease - InSine) / 3.
constexpr Curve kFamilies[] = {InSine, InQuad, InCubic, InElastic, InBack, InBounce};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // The default curve, which most tweens (every unit's jump) keep: the same formula, called
    // directly instead of through the table.
    if (ease == Ease::OutQuad) return Out(InQuad, t);
    const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies[offset / 3];
    switch (offset % 3) {
    case 0: return in(t);
    case 1: return Out(in, t);
    default: return InOut(in, t);
    }
}

}  // namespace Engine
