// The shake's pattern and the end glide's easing.
#include "Gameplay/GameCamera/CameraMotion.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Gameplay::GameCamera {

namespace {
using Services::Events::EventBus;
using Services::Events::GameCompletedEvent;
using Services::Events::GameLoseEvent;

// Two sines of unrelated rates, one for each axis, read as a tremor rather than a sway.
constexpr float YAW_HERTZ = 7.0f;
// At 7 and 9 turns a second the two sines together repeat only after a full second, longer than
// the 0.35 seconds of a shake.
constexpr float PITCH_HERTZ = 9.0f;

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void CameraMotion::OnEnable() {
    EventBus<GameCompletedEvent>::AddListener(this, &CameraMotion::OnLevelEnd);
    EventBus<GameLoseEvent>::AddListener(this, &CameraMotion::OnLevelLost);
}

void CameraMotion::OnDisable() {
    EventBus<GameCompletedEvent>::RemoveListener(this, &CameraMotion::OnLevelEnd);
    EventBus<GameLoseEvent>::RemoveListener(this, &CameraMotion::OnLevelLost);
}

CameraPose CameraMotion::CurrentPose() const { return {GetTransform().Position(), GetTransform().Rotation()}; }

// The rest pose is read from the transform only while the camera is still. During a shake the
// transform holds a turned pose, and keeping that would leave the camera crooked afterwards.
void CameraMotion::Shake() {
    if (!IsMoving()) _rest = CurrentPose();
    _shakeStart = Engine::Time::Now();
}

void CameraMotion::Rest(const CameraPose& pose) {
    if (_hasGlided) return;
    _rest = pose;
    // While a shake runs only the stored pose changes, and OnFrame builds the next frame on it.
    if (IsMoving()) return;
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetRotation(pose.Rotation);
}

void CameraMotion::GlideToEnd() {
    // Without an end pose the glided flag stays false, so Rest goes on accepting poses after the
    // level is decided.
    if (!_endPose || _hasGlided) return;
    _hasGlided = true;
    // During a shake the glide starts from the unshaken pose, as the shake is added on top again
    // each frame.
    _glideFrom = _glideStart || _shakeStart ? _rest : CurrentPose();
    _glideStart = Engine::Time::Now();
}

CameraPose CameraMotion::BasePose(float now) {
    if (!_glideStart) return _rest;
    const float t = std::clamp((now - *_glideStart) / END_GLIDE_SECONDS, 0.0f, 1.0f);
    const float eased = Smooth(t);
    CameraPose pose{glm::mix(_glideFrom.Position, _endPose->Position, eased),
                    glm::slerp(_glideFrom.Rotation, _endPose->Rotation, eased)};
    // The end pose becomes the rest pose, so a shake that outlasts the glide settles there and not
    // at the old framing.
    if (t >= 1.0f) {
        _glideStart.reset();
        _rest = *_endPose;
    }
    return pose;
}

void CameraMotion::OnFrame() {
    if (!IsMoving()) return;
    const float now = Engine::Time::Now();
    CameraPose pose = BasePose(now);
    if (_shakeStart) {
        const float elapsed = now - *_shakeStart;
        if (elapsed >= SHAKE_SECONDS) {
            // No turn is added on this last frame, so the write below puts the camera exactly on
            // its base pose before the motion stops.
            _shakeStart.reset();
        } else {
            // The strength falls in a straight line: halfway, at 0.175 seconds, 0.1 of the 0.2
            // degrees is left.
            const float strength = glm::radians(SHAKE_DEGREES) * (1.0f - elapsed / SHAKE_SECONDS);
            const float yaw = strength * std::sin(glm::two_pi<float>() * YAW_HERTZ * elapsed);
            const float pitch = strength * std::sin(glm::two_pi<float>() * PITCH_HERTZ * elapsed + 1.0f);
            // Multiplying on the right turns the camera about its own axes, whatever its tilt.
            pose.Rotation = pose.Rotation * glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)) *
                            glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f));
        }
    }
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetRotation(pose.Rotation);
}

}  // namespace Gameplay::GameCamera
