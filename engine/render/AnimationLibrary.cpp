// Clip lookup by name over a short flat list, and the list of the parts the clips move.
#include "engine/render/AnimationLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

void AnimationLibrary::Add(AnimationClip clip) {
    if (!(clip.duration > 0.0f))
        throw std::invalid_argument("Animation clip '" + clip.name + "' needs a positive duration");
    Entry entry{std::move(clip), {}};
    entry.tracks.reserve(entry.clip.tracks.size());
    for (const auto& track : entry.clip.tracks) entry.tracks.emplace_back(track);
    auto existing =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.clip.name == entry.clip.name; });
    if (existing != _entries.end())
        *existing = std::move(entry);
    else
        _entries.push_back(std::move(entry));
    ListParts();
}

// From scratch after every change, so a replaced clip leaves no part of its own behind.
void AnimationLibrary::ListParts() {
    _partNames.clear();
    for (auto& entry : _entries) {
        entry.trackParts.clear();
        for (const auto& track : entry.clip.tracks) {
            auto known = std::find(_partNames.begin(), _partNames.end(), track.part);
            if (known == _partNames.end()) known = _partNames.insert(_partNames.end(), track.part);
            entry.trackParts.push_back(static_cast<size_t>(known - _partNames.begin()));
        }
    }
}

const AnimationLibrary::Entry* AnimationLibrary::Find(std::string_view name) const {
    for (const auto& entry : _entries)
        if (entry.clip.name == name) return &entry;
    return nullptr;
}

}  // namespace Engine
