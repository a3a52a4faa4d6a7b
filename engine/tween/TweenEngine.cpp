#include "engine/tween/TweenEngine.h"

namespace Engine {

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;
void TweenEngine::Advance(float, float) {}

} // namespace Engine
