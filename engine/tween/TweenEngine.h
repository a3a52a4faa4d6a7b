#pragma once
// The World's running tweens and sequences (see Tweens.h for the facade the game uses).
namespace Engine {

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    // Step 5 of the frame: advances every running tween by its clock's delta.
    void Advance(float gameDelta, float unscaledDelta);
};

} // namespace Engine
