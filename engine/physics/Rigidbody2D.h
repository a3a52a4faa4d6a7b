#pragma once
// The 2D body that makes the colliders on its object (and below it) take part in trigger
// contacts: a contact needs a trigger on one side and a body on at least one side; a body that is
// not simulated takes its colliders out. Bodies are not moved by the physics: user-interface
// items are moved by tweens, so the gravity scale is kept for the game's set-up only.
#include "engine/core/Component.h"

namespace Engine {

class Rigidbody2D final : public Component {
public:
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated) { _simulated = simulated; }

private:
    float _gravityScale = 1.0f;
    bool _simulated = true;
};

}  // namespace Engine
