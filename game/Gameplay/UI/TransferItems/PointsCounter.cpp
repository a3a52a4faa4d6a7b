// The points bar's fill.
#include "Gameplay/UI/TransferItems/PointsCounter.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Gameplay::UI::TransferItems {

// Draws the receiver's sum as a bar fill: a reset jumps to the start sum, an arrival glides
// onward. The reset kills the running tween first, or that would go on writing over the start
// fill.
void PointsCounter::ResetResult() {
    _fillTween.Kill();
    if (_progressBar) _progressBar->SetFillAmount(FillOf(_startSum));
}

void PointsCounter::ShowResult() {
    if (!_progressBar) return;
    Engine::Ref<Engine::Image> bar = _progressBar;
    _fillTween.Kill();
    auto getFill = [bar] { return bar ? bar->FillAmount() : 0.0f; };
    auto setFill = [bar](float fill) {
        if (bar) bar->SetFillAmount(fill);
    };
    _fillTween = Engine::Tweens::FloatTo(getFill, setFill, FillOf(CurrentSum()), FILL_DURATION)
                     .SetEase(Engine::Ease::InSine)
                     .SetLink(*_progressBar);
}

// With a scale of 120, a sum of 30 gives 0.25 and 150 stops at 1.
float PointsCounter::FillOf(int32_t sum) const {
    if (_maxAmount == 0) return sum > 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(sum) / static_cast<float>(_maxAmount), 0.0f, 1.0f);
}

}  // namespace Gameplay::UI::TransferItems
