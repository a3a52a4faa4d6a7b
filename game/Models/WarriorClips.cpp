// Key poses of the warrior's clips. Arms hang along -y from the shoulder: a negative x rotation
// raises an arm forward, a z rotation swings it out to the side (negative for the left arm).
#include "Models/WarriorClips.h"

#include "Models/WarriorModel.h"
#include "engine/render/Animator.h"

namespace Models {

using Engine::AnimationClip;
using Engine::AnimationKey;
using Engine::AnimationLibrary;
using Engine::AnimationTrack;
using Engine::Animator;

namespace {

// Builds the warrior's seven clips from key poses and hands them out as one shared library. Each
// builder lists tracks by part name, with keys made mostly by Turn, Shift and Rest, and passes
// them to OneShot or Loop, which fill in the looping flag and the follow-up clip. The track names
// are the ones WarriorModel::PartName returns, so renaming a part means changing both. Library
// gathers the clips on its first call, and Install passes the result to an animator.
AnimationKey Turn(float time, glm::vec3 degrees) { return {time, glm::vec3(0.0f), degrees, glm::vec3(1.0f)}; }
AnimationKey Shift(float time, glm::vec3 offset) { return {time, offset, glm::vec3(0.0f), glm::vec3(1.0f)}; }
AnimationKey Rest(float time) { return {time, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)}; }

// Each clip made here ends with a Rest key at its full duration, the pose "IDLE" starts from, so
// the handover does not jump.
AnimationClip OneShot(const char* name, float duration, std::vector<AnimationTrack> tracks) {
    return {name, duration, false, "IDLE", std::move(tracks), {}};
}

// The first and last keys of a looping track must hold the same pose, or the part snaps when the
// clip wraps.
AnimationClip Loop(const char* name, float duration, std::vector<AnimationTrack> tracks) {
    return {name, duration, true, "", std::move(tracks), {}};
}

AnimationClip Idle() {
    // At 0.8 s the body is 0.012 * 2.2 = 0.0264 units up. Head and arms are its children and rise
    // with it; the legs hang on the root and stay put.
    return Loop("IDLE", 1.6f,
                {{"Body", {Rest(0), Shift(0.8f, {0, 0.012f * WarriorModel::Height, 0}), Rest(1.6f)}},
                 {"ArmLeft", {Rest(0), Turn(0.8f, {-6, 0, -4}), Rest(1.6f)}},
                 {"ArmRight", {Rest(0), Turn(0.8f, {-6, 0, 4}), Rest(1.6f)}}});
}

AnimationClip Jump() {
    return OneShot("JUMP", 0.5f,
                   {{"ArmLeft", {Rest(0), Turn(0.2f, {-150, 0, 0}), Rest(0.5f)}},
                    {"ArmRight", {Rest(0), Turn(0.2f, {-150, 0, 0}), Rest(0.5f)}},
                    {"LegLeft", {Rest(0), Turn(0.2f, {-35, 0, 0}), Rest(0.5f)}},
                    {"LegRight", {Rest(0), Turn(0.2f, {20, 0, 0}), Rest(0.5f)}}});
}

AnimationClip JumpTuck() {
    return OneShot("JUMP_2", 0.5f,
                   {{"ArmLeft", {Rest(0), Turn(0.25f, {0, 0, -75}), Rest(0.5f)}},
                    {"ArmRight", {Rest(0), Turn(0.25f, {0, 0, 75}), Rest(0.5f)}},
                    {"LegLeft", {Rest(0), Turn(0.25f, {-60, 0, 0}), Rest(0.5f)}},
                    {"LegRight", {Rest(0), Turn(0.25f, {-60, 0, 0}), Rest(0.5f)}},
                    {"Body", {Rest(0), Turn(0.25f, {15, 0, 0}), Rest(0.5f)}}});
}

AnimationClip Attack() {
    // The arm takes 0.25 s to rise to 160 degrees and only 0.15 s to come down to 20, so the blow
    // is faster than the wind-up. The sword is a child of the right arm and needs no track.
    return OneShot("ATTACK", 0.6f,
                   {{"ArmRight", {Rest(0), Turn(0.25f, {-160, 0, 0}), Turn(0.4f, {-20, 0, 0}), Rest(0.6f)}},
                    {"Body", {Rest(0), Turn(0.25f, {-8, 0, 0}), Turn(0.4f, {12, 0, 0}), Rest(0.6f)}}});
}

AnimationClip Defend() {
    // Two equal keys, at 0.15 s and 0.35 s, hold the guard still between them.
    return OneShot("DEFEND", 0.5f,
                   {{"ArmLeft", {Rest(0), Turn(0.15f, {-80, 20, 0}), Turn(0.35f, {-80, 20, 0}), Rest(0.5f)}},
                    {"ArmRight", {Rest(0), Turn(0.15f, {-80, -20, 0}), Turn(0.35f, {-80, -20, 0}), Rest(0.5f)}},
                    {"Body", {Rest(0), Turn(0.15f, {-10, 0, 0}), Turn(0.35f, {-10, 0, 0}), Rest(0.5f)}}});
}

AnimationClip Dance() {
    return Loop("DANCE", 0.8f,
                {{"ArmLeft", {Turn(0, {0, 0, -150}), Turn(0.4f, {0, 0, -40}), Turn(0.8f, {0, 0, -150})}},
                 {"ArmRight", {Turn(0, {0, 0, 40}), Turn(0.4f, {0, 0, 150}), Turn(0.8f, {0, 0, 40})}},
                 {"Body", {Turn(0, {0, -15, 0}), Turn(0.4f, {0, 15, 0}), Turn(0.8f, {0, -15, 0})}},
                 {"Head", {Turn(0, {0, 0, 8}), Turn(0.4f, {0, 0, -8}), Turn(0.8f, {0, 0, 8})}}});
}

AnimationClip InitIdle() {
    // Written out because Turn, Shift and Rest all fix the scale at one.
    AnimationKey stretch{0.3f, glm::vec3(0.0f), glm::vec3(0.0f), {1.0f, 1.12f, 1.0f}};
    return OneShot("INIT_IDLE", 0.6f,
                   {{"Body", {Rest(0), stretch, Rest(0.6f)}},
                    {"ArmLeft", {Rest(0), Turn(0.3f, {0, 0, -35}), Rest(0.6f)}},
                    {"ArmRight", {Rest(0), Turn(0.3f, {0, 0, 35}), Rest(0.6f)}}});
}

}  // namespace

std::shared_ptr<const AnimationLibrary> WarriorClips::Library() {
    // A function-local static is initialised once, even with concurrent first calls; the pointer
    // to const keeps callers from altering clips that others are playing.
    static const std::shared_ptr<const AnimationLibrary> library = [] {
        auto clips = std::make_shared<AnimationLibrary>();
        for (auto& clip : {Idle(), Jump(), JumpTuck(), Attack(), Defend(), Dance(), InitIdle()}) clips->Add(clip);
        return clips;
    }();
    return library;
}

void WarriorClips::Install(Animator& animator) {
    animator.SetClips(Library());
    animator.SetDefaultClip("IDLE");
}

}  // namespace Models
