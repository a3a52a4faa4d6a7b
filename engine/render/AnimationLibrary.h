#pragma once
// A named set of animation clips that several animators play from. It is built once and then only
// read, so every unit of a kind shares one copy of its clips instead of building its own. Each
// clip is kept with its tracks readied for playback.
#include "engine/render/AnimationClip.h"
#include "engine/render/PoseTrack.h"

#include <string_view>
#include <vector>

namespace Engine {

class AnimationLibrary {
public:
    struct Entry {
        AnimationClip clip;
        std::vector<PoseTrack> tracks;  // one per clip track, in the same order
    };

    // Adds a clip, replacing one of the same name; a clip needs a positive duration.
    void Add(AnimationClip clip);
    // The clip of that name, or null.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
