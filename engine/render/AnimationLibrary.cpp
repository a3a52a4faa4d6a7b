// Clip lookup by name over a short flat list.
#include "engine/render/AnimationLibrary.h"

#include <stdexcept>
#include <utility>

namespace Engine {

void AnimationLibrary::Add(AnimationClip clip) {
    if (!(clip.duration > 0.0f))
        throw std::invalid_argument("Animation clip '" + clip.name + "' needs a positive duration");
    for (auto& existing : _clips)
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

const AnimationClip* AnimationLibrary::Find(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

} // namespace Engine
