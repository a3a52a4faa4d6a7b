#pragma once
// The warrior's clips, moving the parts WarriorModel builds: "IDLE" and "DANCE" loop; "JUMP",
// "JUMP_2", "ATTACK", "DEFEND" and "INIT_IDLE" play once and return to "IDLE". The set is built
// once and never changed, and every warrior plays from it.
#include "engine/render/AnimationLibrary.h"

#include <memory>

namespace Engine {
class Animator;
}

namespace Models {

class WarriorClips {
public:
    static std::shared_ptr<const Engine::AnimationLibrary> Library();
    // Gives the animator the shared clips and makes "IDLE" the default.
    static void Install(Engine::Animator& animator);
};

}  // namespace Models
