// Start capture and interpolation for every kind of tween body.
#include "engine/tween/TweenBody.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Engine {
namespace {

// Reads a tween body's start value and later writes blended values back, with one visitor for each
// job. Capture has to run before Apply, which blends from the stored `from`; without it that is
// still the default. Empty and sequence bodies do nothing in either visitor.
template <typename Value>
Value Lerp(const Value& from, const Value& to, float t) {
    return t >= 1.0f ? to : from * (1.0f - t) + to * t;
}

// Normalised so that rounding does not leave the rotation off unit length.
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
    return t >= 1.0f ? to : glm::normalize(glm::slerp(from, to, t));
}

// Height of the arc at progress t: `jumps` parabolas, each 0 at its ends and 1 at its middle.
float ArcHeight(int jumps, float t) {
    // Progress outside 0..1 counts as the nearest end, where the height is 0.
    const float clamped = glm::clamp(t, 0.0f, 1.0f);
    const float phase = clamped * static_cast<float>(jumps);
    // The fraction is the progress within the current hop: 2 jumps at t = 0.25 give 0.5 and height
    // 4 * 0.5 * 0.5 = 1, the top of the first hop.
    const float inHop = phase - std::floor(phase);
    return clamped >= 1.0f ? 0.0f : 4.0f * inHop * (1.0f - inHop);
}

// Each overload reads the same value, in the same space, that its Applier counterpart writes;
// otherwise the target would jump on the first step. A new kind in the variant needs an overload
// in both, or std::visit does not compile.
struct Capturer {
    void operator()(std::monostate&) const {}
    void operator()(MoveBody& b) const { b.from = b.local ? b.transform->LocalPosition() : b.transform->Position(); }
    void operator()(JumpBody& b) const { b.from = b.transform->Position(); }
    void operator()(RotateBody& b) const { b.from = b.transform->Rotation(); }
    void operator()(ScaleBody& b) const { b.from = b.transform->LocalScale(); }
    template <typename Value>
    void operator()(PropertyBody<Value>& b) const {
        b.from = b.getter();
    }
    // GetMaterial throws std::out_of_range when the renderer lacks the slot, here and at each
    // step.
    void operator()(MaterialColorBody& b) const { b.from = b.renderer->GetMaterial(b.slot).GetColor(b.property); }
    void operator()(SequenceBody&) const {}
};

struct Applier {
    float t;
    void operator()(std::monostate&) const {}
    void operator()(MoveBody& b) const {
        const glm::vec3 p = Lerp(b.from, b.to, t);
        if (b.local)
            b.transform->SetLocalPosition(p);
        else
            b.transform->SetPosition(p);
    }
    void operator()(JumpBody& b) const {
        glm::vec3 p = Lerp(b.from, b.to, t);
        // Hops rise along world y, on top of any height difference between start and end.
        p.y += b.height * ArcHeight(b.jumps, t);
        b.transform->SetPosition(p);
    }
    void operator()(RotateBody& b) const { b.transform->SetRotation(Slerp(b.from, b.to, t)); }
    void operator()(ScaleBody& b) const { b.transform->SetLocalScale(Lerp(b.from, b.to, t)); }
    template <typename Value>
    void operator()(PropertyBody<Value>& b) const {
        b.setter(Lerp(b.from, b.to, t));
    }
    void operator()(MaterialColorBody& b) const {
        b.renderer->GetMaterial(b.slot).SetColor(b.property, Lerp(b.from, b.to, t));
    }
    void operator()(SequenceBody&) const {}
};

}  // namespace

void TweenBodies::Capture(TweenBody& body) { std::visit(Capturer{}, body); }

void TweenBodies::Apply(TweenBody& body, float t) { std::visit(Applier{t}, body); }

}  // namespace Engine
