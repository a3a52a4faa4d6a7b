#pragma once
// The virtual cameras of a level scene: the gameplay camera, which the camera controller fits and
// raises to the top priority, and the win camera below it, which takes over when the gameplay
// camera drops to the bottom. Both start at the main camera's pose, and the controller is set up
// to keep the horizontal field of view the scene gave the main camera, so the framing the scene
// chose is what every screen shape shows. The gameplay camera carries the camera's moves for
// show (CameraMotion): the shake, and the glide to `endPose` once the level is decided; and the
// player's zoom and pan (BoardZoom).
#include "Gameplay/GameCamera/BoardFraming.h"
#include "Gameplay/GameCamera/BoardZoom.h"
#include "Gameplay/GameCamera/CameraController.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <optional>

namespace Gameplay::GameCamera {

struct LevelCameras {
    static constexpr int WIN_CAMERA_PRIORITY = 10;  // between the gameplay camera's two priorities

    Engine::Ref<Engine::VirtualCamera> Gameplay;
    Engine::Ref<Engine::VirtualCamera> Win;
    CameraController Controller;

    // Builds both cameras in the active scene; with `board`, the player may zoom into it
    // (BoardZoom).
    static LevelCameras Build(const Engine::Camera& mainCamera, const std::optional<CameraPose>& endPose = {},
                              const std::optional<GroundBounds>& board = {});
};

}  // namespace Gameplay::GameCamera
