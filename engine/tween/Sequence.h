#pragma once
// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline, built before
// it starts playing (at the next frame). Append places at the current end; Join at the start of
// the item added last; Insert at a given time. The sequence completes after its last item.
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    Sequence Append(const Tween& tween) const { return Apply(&TweenEngine::Append, tween.Id()); }
    Sequence Join(const Tween& tween) const { return Apply(&TweenEngine::Join, tween.Id()); }
    Sequence Insert(float time, const Tween& tween) const {
        if (auto* e = LiveEngine()) e->Insert(Id(), time, tween.Id());
        return *this;
    }
    Sequence AppendInterval(float seconds) const { return Apply(&TweenEngine::AppendInterval, seconds); }
    Sequence AppendCallback(std::function<void()> callback) const {
        return Apply(&TweenEngine::AppendCallback, std::move(callback));
    }
};

}  // namespace Engine
