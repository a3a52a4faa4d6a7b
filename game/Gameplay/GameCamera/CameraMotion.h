#pragma once
// The gameplay camera's moves that are only for show: a short shake when the player loses a node,
// and, once the level is decided, a glide to the pose that fits the board between the end
// screen's summary and its buttons. It sits on the gameplay virtual camera and writes that
// camera's pose only while a move runs, so a still camera is left exactly as the level framed it.
// The shake is a fixed pattern of small turns, not random numbers: the run's shared generator is
// the game's, and a look never draws from it. It stays small and slow enough (a fifth of a degree,
// under ten turns a second) that a touch aimed at a node's centre a frame earlier still lands
// well inside the node: the shake moves the picture, never what a touch hits. Both moves run on
// the game clock, so a pause holds them.
#include "Gameplay/GameCamera/BoardFraming.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"

#include <optional>

namespace Gameplay::GameCamera {

class CameraMotion final : public Engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.35f;
    static constexpr float SHAKE_DEGREES = 0.2f;  // the largest turn, at the start: about 11 pixels
    static constexpr float END_GLIDE_SECONDS = 0.9f;

    // Where the camera goes when the level is decided; none keeps it where it is.
    void SetEndPose(const CameraPose& pose) { _endPose = pose; }
    // Starts a shake, or starts the running one again.
    void Shake();
    // Starts the glide to the end pose, once.
    void GlideToEnd();
    bool IsMoving() const { return _shakeStart || _glideStart; }
    bool HasGlided() const { return _hasGlided; }
    // The pose the camera rests in from now on (the player's zoom): taken at once when still,
    // after the shake when shaking; ignored once the end glide has begun.
    void Rest(const CameraPose& pose);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnLevelEnd(const Services::Events::GameCompletedEvent&) { GlideToEnd(); }
    void OnLevelLost(const Services::Events::GameLoseEvent&) { GlideToEnd(); }
    CameraPose BasePose(float now);
    CameraPose CurrentPose() const;

    std::optional<CameraPose> _endPose;
    CameraPose _rest;                  // the pose the moves start from and return to
    std::optional<float> _shakeStart;  // game-clock times the running moves began
    std::optional<float> _glideStart;
    CameraPose _glideFrom;
    bool _hasGlided = false;
};

}  // namespace Gameplay::GameCamera
