#pragma once
// A handle to one tween (a move, jump, rotation, scale, colour or float), as returned by Tweens.
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
    // The default is TweenEngine::kDefaultEase.
    Tween SetEase(Ease ease) const { return Apply(&TweenEngine::SetEase, ease); }
};

}  // namespace Engine
