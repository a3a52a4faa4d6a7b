#pragma once
// Sits on the crossed-swords animation of a node overlay and reports the moment the blades meet.
// The animation's clip carries a strike event wired to OnSwordStrike, so the overlay hears the hit
// without knowing anything about the clip.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Gameplay::Animations {

class AnimationProvider : public Engine::Component {
public:
    // Name of the clip event at which the blades meet.
    static constexpr const char* SWORD_STRIKE_EVENT = "SwordStrike";

    Engine::Signal<> SwordCollisionEvent;

    void OnSwordStrike() { SwordCollisionEvent.Invoke(); }
};

}  // namespace Gameplay::Animations
