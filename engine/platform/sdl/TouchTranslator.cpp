// Mapping of mouse and finger events to touch ids and logical positions.
#include "engine/platform/sdl/TouchTranslator.h"

#include "engine/input/InputSystem.h"
#include "engine/render/LogicalScreen.h"

#include <glm/common.hpp>

namespace Engine {

void TouchTranslator::MouseButton(bool pressed, glm::vec2 position) {
    // A repeated state queues nothing; this also drops the release that follows CancelAll, so a
    // cancelled touch gets no Ended.
    if (pressed == _mouseDown) return;
    _mouseDown = pressed;
    _mousePosition = position;
    _input.QueueTouch(MouseFingerId, pressed ? TouchPhase::Began : TouchPhase::Ended, position);
}

void TouchTranslator::MouseMotion(glm::vec2 position) {
    // Kept even with the button up, because MouseWheel reports its steps at this position.
    _mousePosition = position;
    if (_mouseDown) _input.QueueTouch(MouseFingerId, TouchPhase::Moved, position);
}

void TouchTranslator::MouseWheel(float steps) { _input.QueueWheel(steps, _mousePosition); }

void TouchTranslator::Finger(int64_t sdlFingerId, TouchPhase phase, glm::vec2 normalized) {
    // Positions beyond the canvas land on its edge: x = 1.2 becomes 1.0, then 1080 on the
    // 1080-wide canvas.
    glm::vec2 position = glm::clamp(normalized, 0.0f, 1.0f) * LogicalScreen::Size();
    auto found = _fingers.find(sdlFingerId);
    if (phase == TouchPhase::Began) {
        // A second Began for a finger still down keeps its id; otherwise the counter moves on, so
        // ids are not reused after a lift.
        int id = found != _fingers.end() ? found->second.id : _nextFingerId++;
        _fingers[sdlFingerId] = {id, position};
        _input.QueueTouch(id, phase, position);
        return;
    }
    // After CancelAll, a finger still on the glass stays ignored until its next Began.
    if (found == _fingers.end()) return;
    found->second.position = position;
    _input.QueueTouch(found->second.id, phase, position);
    // Erased last, since the queued touch reads its id through `found`.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) _fingers.erase(found);
}

void TouchTranslator::CancelAll() {
    if (_mouseDown) _input.QueueTouch(MouseFingerId, TouchPhase::Canceled, _mousePosition);
    _mouseDown = false;
    for (const auto& [sdlId, finger] : _fingers) _input.QueueTouch(finger.id, TouchPhase::Canceled, finger.position);
    _fingers.clear();
}

}  // namespace Engine
