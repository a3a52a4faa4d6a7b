// Sampling of clip tracks.
#include "engine/render/AnimationClip.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

PartPose ToPose(const AnimationKey& key) {
    return {key.position, glm::quat(glm::radians(key.rotation)), key.scale};
}

} // namespace

PartPose AnimationTrack::Sample(float time) const {
    // A track without keys gives the identity pose, which leaves the part at rest.
    if (keys.empty()) return {};
    if (time <= keys.front().time) return ToPose(keys.front());
    if (time >= keys.back().time) return ToPose(keys.back());
    // The first key later than `time`; the two checks above ensure that it exists and has one
    // before it. With keys at 0, 1 and 3, time 1.5 falls between 1 and 3, so f is 0.5 / 2 = 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& b = *after;
    const AnimationKey& a = *(after - 1);
    float span = b.time - a.time;
    float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    PartPose from = ToPose(a), to = ToPose(b);
    return {glm::mix(from.position, to.position, f), glm::slerp(from.rotation, to.rotation, f),
            glm::mix(from.scale, to.scale, f)};
}

} // namespace Engine
