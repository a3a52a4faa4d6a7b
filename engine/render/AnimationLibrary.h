#pragma once
// A named set of animation clips that several animators play from. It is built once and then only
// read, so every unit of a kind shares one copy of its clips instead of building its own.
#include "engine/render/AnimationClip.h"

#include <string_view>
#include <vector>

namespace Engine {

class AnimationLibrary {
public:
    // Adds a clip, replacing one of the same name; a clip needs a positive duration.
    void Add(AnimationClip clip);
    // The clip of that name, or null.
    const AnimationClip* Find(std::string_view name) const;

private:
    std::vector<AnimationClip> _clips;
};

} // namespace Engine
