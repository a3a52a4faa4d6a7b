// Clip lookup by name over a short flat list.
#include "engine/render/AnimationLibrary.h"

#include <stdexcept>
#include <utility>

namespace Engine {

void AnimationLibrary::Add(AnimationClip clip) {
    if (!(clip.duration > 0.0f))
        throw std::invalid_argument("Animation clip '" + clip.name + "' needs a positive duration");
    Entry entry{std::move(clip), {}};
    entry.tracks.reserve(entry.clip.tracks.size());
    for (const auto& track : entry.clip.tracks) entry.tracks.emplace_back(track);
    for (auto& existing : _entries)
        if (existing.clip.name == entry.clip.name) {
            existing = std::move(entry);
            return;
        }
    _entries.push_back(std::move(entry));
}

const AnimationLibrary::Entry* AnimationLibrary::Find(std::string_view name) const {
    for (const auto& entry : _entries)
        if (entry.clip.name == name) return &entry;
    return nullptr;
}

} // namespace Engine
