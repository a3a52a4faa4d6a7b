#pragma once
// The input facade the game reads: this frame's touches of the current World (see InputSystem
// for how queued finger events become touches).
#include "engine/input/Touch.h"

namespace Engine {

class Input {
public:
    static int TouchCount();
    // Throws std::out_of_range when there is no touch at `index`.
    static const Touch& GetTouch(int index);
    // The mouse wheel's notches this frame (positive away from the user, 0 when still) and the
    // pointer's logical position when it turned.
    static float WheelSteps();
    static glm::vec2 WheelPosition();
};

}  // namespace Engine
