#pragma once
// One finger on the screen during one frame. Positions are on the fixed logical canvas
// (LogicalScreen: 1080 x 1920, origin top left, y down); backends convert window pixels first.
#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    // The touch began over a user-interface element; it keeps this for its whole life, so a
    // press on a button is never passed to the world.
    bool overUi = false;
};

}  // namespace Engine
