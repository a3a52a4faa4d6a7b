// The tween facade: builds each kind's body and hands it to the current World's engine.
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Looked up on every call, so each request goes to the World that is current at that moment.
TweenEngine& CurrentEngine() { return World::Current().GetTweens(); }

Tween Start(TweenBody body, float duration, const Object* target) {
    // Fetched once, because an id only has meaning in the engine that made it; the handle must be
    // given that same engine.
    TweenEngine& engine = CurrentEngine();
    return Tween(engine, engine.Create(std::move(body), duration, target));
}

Tween StartOn(Transform& transform, TweenBody body, float duration) {
    // The tween is bound to the game object that owns the transform, and the engine drops it once
    // that object is destroyed.
    return Start(std::move(body), duration, &transform.GetGameObject());
}

glm::quat LookRotationOf(const glm::vec3& direction, const glm::vec3& up, const glm::quat& keep) {
    // This compares the squared length, so directions shorter than 1e-6 count as zero and are not
    // normalized, which would divide by almost nothing.
    if (glm::dot(direction, direction) < 1e-12f) return keep;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 safeUp = up;
    // No rotation can be built when up is parallel to forward or zero, as their cross product
    // vanishes. Looking straight up, (0, 1, 0) with the default up, switches to the z axis; a
    // level direction switches to the y axis.
    if (glm::length(glm::cross(forward, up)) < 1e-6f)
        safeUp = std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    return glm::quatLookAtLH(forward, safeUp);  // forward is +z in this engine
}

}  // namespace

void Tweens::Init(bool recycle, bool safeMode, bool verbose, int tweenCapacity, int sequenceCapacity) {
    // Reaches the current World's engine only; another World's engine keeps its own settings.
    CurrentEngine().Init(recycle, safeMode, verbose, tweenCapacity, sequenceCapacity);
}

Tween Tweens::Move(Transform& transform, const glm::vec3& to, float duration) {
    // The last field picks the space: false moves in world space, true in local space.
    return StartOn(transform, MoveBody{&transform, to, false}, duration);
}

Tween Tweens::LocalMove(Transform& transform, const glm::vec3& to, float duration) {
    return StartOn(transform, MoveBody{&transform, to, true}, duration);
}

Tween Tweens::Jump(Transform& transform, const glm::vec3& to, float height, int jumps, float duration) {
    // Zero or negative counts are raised to one hop.
    return StartOn(transform, JumpBody{&transform, to, height, std::max(jumps, 1)}, duration);
}

Tween Tweens::Rotate(Transform& transform, const glm::quat& to, float duration) {
    return StartOn(transform, RotateBody{&transform, glm::normalize(to)}, duration);
}

Tween Tweens::RotateYaw(Transform& transform, float yawDegrees, float duration) {
    // The angle is an absolute facing, not a turn to add. Whole turns are lost: 360 aims at the
    // same rotation as 0, and 270 at the same as -90.
    const glm::quat to = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return Rotate(transform, to, duration);
}

Tween Tweens::LookRotation(Transform& transform, const glm::vec3& direction, float duration, const glm::vec3& up) {
    // The direction is turned into a fixed target rotation now, and so is the current rotation
    // used for a zero direction; later changes to either are not followed.
    return Rotate(transform, LookRotationOf(direction, up, transform.Rotation()), duration);
}

Tween Tweens::Scale(Transform& transform, const glm::vec3& to, float duration) {
    return StartOn(transform, ScaleBody{&transform, to}, duration);
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    // No target is bound, so whatever the two functions refer to must outlive the tween unless the
    // caller adds a link.
    return Start(ColorBody{std::move(getter), std::move(setter), to}, duration, nullptr);
}

Tween Tweens::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Start(FloatBody{std::move(getter), std::move(setter), to}, duration, nullptr);
}

Tween Tweens::MaterialColor(MeshRenderer& renderer, size_t slot, const std::string& property, Color to,
                            float duration) {
    renderer.GetMaterial(slot);  // an unknown slot throws here, not at a later frame
    return Start(MaterialColorBody{&renderer, slot, property, to}, duration, &renderer);
}

Tween Tweens::MaterialColor(Material& material, const std::string& property, Color to, float duration) {
    // The functions run long after this call returns, so each copies the pointer and the property
    // name. The pointer does not keep the material alive.
    Material* target = &material;
    return ColorTo([target, property] { return target->GetColor(property); },
                   [target, property](Color c) { target->SetColor(property, c); }, to, duration);
}

Sequence Tweens::CreateSequence() {
    TweenEngine& engine = CurrentEngine();
    return Sequence(engine, engine.CreateSequence());
}

void Tweens::KillAll(bool complete) { CurrentEngine().KillAll(complete); }

void Tweens::CompleteAll() { CurrentEngine().CompleteAll(); }

size_t Tweens::PlayingCount() { return CurrentEngine().PlayingCount(); }

}  // namespace Engine
