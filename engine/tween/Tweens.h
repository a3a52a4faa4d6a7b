#pragma once
// The tween facade the game uses: it starts tweens and sequences on the current World's
// TweenEngine and returns handles to them. Tweens play from the next frame on the game clock
// (frozen while the game is paused) unless SetUpdateUnscaled; the default ease is
// TweenEngine::kDefaultEase. Every Transform tween is bound to its object and dropped quietly
// once that object is destroyed; getter/setter tweens can be bound with SetLink.
#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class Material;
class MeshRenderer;
class Transform;

class Tweens {
public:
    // See TweenEngine::Init.
    static void Init(bool recycle, bool safeMode, bool verbose, int tweenCapacity, int sequenceCapacity);

    // World position / local position to `to`.
    static Tween Move(Transform& transform, const glm::vec3& to, float duration);
    static Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
    // From the current world position to `to` in `jumps` hops rising `height` above the line.
    static Tween Jump(Transform& transform, const glm::vec3& to, float height, int jumps, float duration);
    // World rotation to `to`, along the shortest arc.
    static Tween Rotate(Transform& transform, const glm::quat& to, float duration);
    // World rotation to `yawDegrees` about the vertical axis (no pitch, no roll).
    static Tween RotateYaw(Transform& transform, float yawDegrees, float duration);
    // World rotation that makes Forward point along `direction`; a zero direction keeps the
    // current rotation.
    static Tween LookRotation(Transform& transform, const glm::vec3& direction, float duration,
                              const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);

    static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    static Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    // A colour property of a renderer's material slot, bound to the renderer; an unknown slot
    // throws std::out_of_range.
    static Tween MaterialColor(MeshRenderer& renderer, size_t slot, const std::string& property, Color to,
                               float duration);
    // A colour property of a material held elsewhere: a Material is no scene object, so link the
    // tween to whatever owns the material (SetLink) unless it outlives the tween.
    static Tween MaterialColor(Material& material, const std::string& property, Color to, float duration);

    static Sequence CreateSequence();

    // Every tween and sequence: killed quietly, or first brought to their ends (callbacks fire).
    static void KillAll(bool complete = false);
    static void CompleteAll();
    static size_t PlayingCount();
};

}  // namespace Engine
