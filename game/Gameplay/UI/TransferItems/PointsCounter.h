#pragma once
// A reward receiver that shows the sum as a progress bar filled to sum / maxAmount; each update
// glides to its new fill over FILL_DURATION, taking over from the glide before it so that two
// tweens never fight over the bar.
#include "Gameplay/UI/TransferItems/ItemReceiver.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Gameplay::UI::TransferItems {

class PointsCounter final : public ItemReceiver {
public:
    static constexpr float FILL_DURATION = 0.5f;

    void SetProgressBar(Engine::Ref<Engine::Image> progressBar) { _progressBar = progressBar; }

protected:
    void ResetResult() override;
    void ShowResult() override;

private:
    // sum / _maxAmount limited to 0..1 (a sum over a zero scale counts as full, zero over zero as
    // empty).
    float FillOf(int32_t sum) const;

    Engine::Ref<Engine::Image> _progressBar;
    Engine::Tween _fillTween;
};

}  // namespace Gameplay::UI::TransferItems
