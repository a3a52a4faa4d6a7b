// Key poses and their interpolation. Arc follows glm::slerp step for step, with the parts that
// depend only on the two keys taken out, so a sampled pose is the one slerp would give.
#include "engine/render/PoseTrack.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Prepares a track's keys once and blends neighbouring ones on request. The constructor stores
// times, poses and an arc for each adjacent pair; Sample finds the pair around a time, mixes
// position and scale linearly and leaves rotation to the pair's Arc. An Arc does not keep its
// start, so At must be given the same `from` it was built with.
PoseTrack::Arc::Arc(const glm::quat& from, const glm::quat& next) : to(next) {
    float cosAngle = glm::dot(from, next);
    // A quaternion and its negation are the same rotation; a negative dot product means this sign
    // would go the long way.
    if (cosAngle < 0.0f) {
        to = -next;
        cosAngle = -cosAngle;
    }
    nearlyStraight = cosAngle > 1.0f - glm::epsilon<float>();
    if (nearlyStraight) return;
    angle = std::acos(cosAngle);
    sinAngle = std::sin(angle);
}

glm::quat PoseTrack::Arc::At(const glm::quat& from, float f) const {
    if (nearlyStraight)
        return {glm::mix(from.w, to.w, f), glm::mix(from.x, to.x, f), glm::mix(from.y, to.y, f),
                glm::mix(from.z, to.z, f)};
    return (std::sin((1.0f - f) * angle) * from + std::sin(f * angle) * to) / sinAngle;
}

PoseTrack::PoseTrack(const AnimationTrack& track) {
    for (const AnimationKey& key : track.keys) {
        _times.push_back(key.time);
        _poses.push_back({key.position, glm::quat(glm::radians(key.rotation)), key.scale});
        if (_poses.size() > 1) _arcs.emplace_back(_poses[_poses.size() - 2].rotation, _poses.back().rotation);
    }
}

PartPose PoseTrack::Sample(float time) const {
    if (_times.empty()) return {};
    if (time <= _times.front()) return _poses.front();
    if (time >= _times.back()) return _poses.back();
    // The returns above keep `after` between 1 and the last index. With keys at 0, 0.5 and 1, time
    // 0.5 gives after = 2 and f = 0.
    size_t after = static_cast<size_t>(std::upper_bound(_times.begin(), _times.end(), time) - _times.begin());
    float span = _times[after] - _times[after - 1];
    float f = span > 0.0f ? (time - _times[after - 1]) / span : 1.0f;
    const PartPose& from = _poses[after - 1];
    const PartPose& to = _poses[after];
    return {glm::mix(from.position, to.position, f), _arcs[after - 1].At(from.rotation, f),
            glm::mix(from.scale, to.scale, f)};
}

}  // namespace Engine
