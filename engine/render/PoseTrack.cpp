// Key poses and their interpolation.
#include "engine/render/PoseTrack.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Engine {

PoseTrack::PoseTrack(const AnimationTrack& track) {
    _times.reserve(track.keys.size());
    _poses.reserve(track.keys.size());
    for (const AnimationKey& key : track.keys) {
        _times.push_back(key.time);
        _poses.push_back({key.position, glm::quat(glm::radians(key.rotation)), key.scale});
    }
}

PartPose PoseTrack::Sample(float time) const {
    if (_times.empty()) return {};
    if (time <= _times.front()) return _poses.front();
    if (time >= _times.back()) return _poses.back();
    size_t after = static_cast<size_t>(std::upper_bound(_times.begin(), _times.end(), time) - _times.begin());
    float span = _times[after] - _times[after - 1];
    float f = span > 0.0f ? (time - _times[after - 1]) / span : 1.0f;
    const PartPose& from = _poses[after - 1];
    const PartPose& to = _poses[after];
    return {glm::mix(from.position, to.position, f), glm::slerp(from.rotation, to.rotation, f),
            glm::mix(from.scale, to.scale, f)};
}

} // namespace Engine
