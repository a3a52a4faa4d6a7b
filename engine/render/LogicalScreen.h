#pragma once
// The fixed logical canvas every screen position is measured in: portrait 1080 x 1920, origin at
// the top left, y down. The window letterboxes this canvas, so a resize changes nothing the game
// computed from screen positions.
#include <glm/vec2.hpp>

namespace Engine::LogicalScreen {

inline constexpr int Width = 1080;
inline constexpr int Height = 1920;
inline constexpr float Aspect = static_cast<float>(Width) / static_cast<float>(Height);

inline glm::vec2 Size() { return {static_cast<float>(Width), static_cast<float>(Height)}; }

}  // namespace Engine::LogicalScreen
