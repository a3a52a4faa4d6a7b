#pragma once
// A clip track ready to be played: its keys' Euler rotations turned into quaternions once, when
// the clip is added, instead of twice per part every frame, and its key times kept apart so the
// search for the keys around a time reads one short array.
#include "engine/render/AnimationClip.h"

#include <vector>

namespace Engine {

class PoseTrack {
public:
    explicit PoseTrack(const AnimationTrack& track);

    // Linear between the keys around `time`; holds the first key before it and the last key after
    // it; no keys is the rest pose.
    PartPose Sample(float time) const;

private:
    std::vector<float> _times;  // in time order
    std::vector<PartPose> _poses;
};

} // namespace Engine
