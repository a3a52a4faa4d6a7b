#pragma once
// The warrior's clips, moving the parts WarriorModel builds: "IDLE" and "DANCE" loop; "JUMP",
// "JUMP_2", "ATTACK", "DEFEND" and "INIT_IDLE" play once and return to "IDLE".
#include "engine/render/AnimationClip.h"

#include <vector>

namespace Engine {

class Animator;

class WarriorClips {
public:
    static std::vector<AnimationClip> All();
    // Adds every clip and makes "IDLE" the default.
    static void Install(Animator& animator);
};

} // namespace Engine
