#pragma once
// What a tween animates. Each kind captures its start value when the tween starts (after its
// delay, so a tween queued behind another one in a sequence starts where that one ended) and
// applies an eased progress between start and end. Transform kinds hold the Transform directly
// and need no callable, so stepping them never goes through a std::function.
#include "engine/core/Color.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class MeshRenderer;
class Transform;

struct MoveBody {
    Transform* transform;
    glm::vec3 to;
    bool local;
    glm::vec3 from{0.0f};
};

// An arc of `jumps` hops of `height` over the straight line from start to end.
struct JumpBody {
    Transform* transform;
    glm::vec3 to;
    float height;
    int jumps;
    glm::vec3 from{0.0f};
};

// World rotation, along the shortest arc.
struct RotateBody {
    Transform* transform;
    glm::quat to;
    glm::quat from{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ScaleBody {
    Transform* transform;
    glm::vec3 to;
    glm::vec3 from{1.0f};
};

template <typename Value>
struct PropertyBody {
    std::function<Value()> getter;
    std::function<void(Value)> setter;
    Value to;
    Value from{};
};
using ColorBody = PropertyBody<Color>;
using FloatBody = PropertyBody<float>;

// A colour property of a renderer's material slot, read and written through the renderer at every
// step (so the tween holds no reference into the renderer's material list) without a callable:
// node colours change on every hover and capture.
struct MaterialColorBody {
    MeshRenderer* renderer;
    size_t slot;
    std::string property;
    Color to;
    Color from{};
};

// A sequence's timeline lives in the engine's sequence pool; the body only points at it.
struct SequenceBody {
    uint32_t sequence;
};

using TweenBody = std::variant<std::monostate, MoveBody, JumpBody, RotateBody, ScaleBody, ColorBody, FloatBody,
                               MaterialColorBody, SequenceBody>;

class TweenBodies {
public:
    // Reads the current value as the start value.
    static void Capture(TweenBody& body);
    // Writes the value at eased progress `t` (t may leave 0..1 for overshooting curves; t == 1
    // writes the end value exactly).
    static void Apply(TweenBody& body, float t);
};

}  // namespace Engine
