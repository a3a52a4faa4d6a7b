#pragma once
// A procedural animation: keyed offsets from the rest pose of named parts of a model, and events
// at set times. Keys hold an offset position, an offset rotation (Euler degrees, x then y then z)
// and a scale factor, and are interpolated linearly. A part is a descendant object found by name;
// the empty name is the animated object itself. Clips are plain data; AnimationLibrary readies
// them for playback.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {

struct AnimationKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

// A part's pose relative to its rest pose.
struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Played through PoseTrack.
struct AnimationTrack {
    std::string part;
    std::vector<AnimationKey> keys;  // in time order
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    // Clip started when a one-shot clip ends; empty: hold the last pose.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Engine
