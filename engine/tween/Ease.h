#pragma once
// Easing curves: how a tween's linear progress (0..1) maps to the share of the way travelled.
// The usual Penner family; every curve is exactly 0 at 0 and exactly 1 at 1, so a finished tween
// lands on its end value. Elastic and back curves overshoot in between.
namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The curve's value at progress `t`; `t` is clamped to 0..1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
