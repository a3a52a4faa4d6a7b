#pragma once
// Turns the window's pointer events into the World's touches, in logical canvas coordinates.
// The left mouse button is the first touch (finger 0); each SDL finger gets its own small id from
// 1 up while it is down. Mouse events that SDL synthesises from fingers are dropped by the window,
// so a tap is never seen twice.
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

namespace Engine {

class InputSystem;

class TouchTranslator {
public:
    static constexpr int MouseFingerId = 0;

    explicit TouchTranslator(InputSystem& input) : _input(input) {}

    // `position` in logical canvas pixels (SDL maps mouse events onto the logical size).
    void MouseButton(bool pressed, glm::vec2 position);
    void MouseMotion(glm::vec2 position);
    // The wheel turned by `steps` notches, at the mouse's last position.
    void MouseWheel(float steps);
    // `normalized` is SDL's 0..1 position over the letterboxed canvas.
    void Finger(int64_t sdlFingerId, TouchPhase phase, glm::vec2 normalized);
    // The window lost focus: every touch in progress is cancelled.
    void CancelAll();

private:
    InputSystem& _input;
    bool _mouseDown = false;
    glm::vec2 _mousePosition{0.0f};
    struct DownFinger {
        int id;
        glm::vec2 position;
    };
    std::map<int64_t, DownFinger> _fingers;  // by SDL finger id, while down
    int _nextFingerId = MouseFingerId + 1;
};

}  // namespace Engine
