#pragma once
// A clip track ready to be played. Sampling runs for every moving part of every unit each frame,
// so whatever depends only on the keys is worked out once, when the clip is added: the keys' Euler
// rotations as quaternions, and for each pair of neighbouring keys the arc that the rotation
// sweeps between them. Key times are kept apart so the search for the keys around a time reads
// one short array. The poses are exactly those of a spherical interpolation of the key rotations.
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
    // The rotation from one key to the next, along the shorter way round.
    struct Arc {
        glm::quat to;                 // the next key's rotation, negated when that is the shorter way
        bool nearlyStraight = false;  // too short an arc to divide by its sine: blend linearly
        float angle = 0.0f;
        float sinAngle = 0.0f;

        Arc(const glm::quat& from, const glm::quat& next);
        glm::quat At(const glm::quat& from, float f) const;
    };

    std::vector<float> _times;  // in time order
    std::vector<PartPose> _poses;
    std::vector<Arc> _arcs;  // _arcs[i] leads from key i to key i + 1
};

}  // namespace Engine
