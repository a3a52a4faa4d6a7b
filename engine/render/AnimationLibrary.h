#pragma once
// A named set of animation clips that several animators play from. It is built once and then only
// read, so every unit of a kind shares one copy of its clips instead of building its own. Each
// clip is kept with its tracks readied for playback, and with the parts its tracks move named by
// their place in the library's list of parts, so a clip start finds its parts without comparing
// names.
#include "engine/render/AnimationClip.h"
#include "engine/render/PoseTrack.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationLibrary {
public:
    struct Entry {
        AnimationClip clip;
        std::vector<PoseTrack> tracks;   // one per clip track, in the same order
        std::vector<size_t> trackParts;  // per clip track, its part's place in PartNames()
    };

    // Adds a clip, replacing one of the same name; a clip needs a positive duration.
    void Add(AnimationClip clip);
    // The clip of that name, or null.
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    // Every part some clip moves, once each, in the order the clips first name them.
    const std::vector<std::string>& PartNames() const { return _partNames; }

private:
    void ListParts();

    std::vector<Entry> _entries;
    std::vector<std::string> _partNames;
};

}  // namespace Engine
