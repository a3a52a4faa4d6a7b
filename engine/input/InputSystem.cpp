// Turning queued finger events into the touches of a frame.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {
namespace {

// Finger events pile up in a queue between frames, and BeginFrame, which World::Step calls once a
// frame, turns them into the touch list that is read by index. It first drops finished touches and
// rests the others, then applies the queue, where a mark for each finger already changed this
// frame decides whether a later event merges or waits. Wheel notches are summed apart from that
// queue. Began, Moved and Ended queued together for one finger show up in three successive frames.
bool IsFinal(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    if (phase == TouchPhase::Stationary) return;
    _queue.push_back({fingerId, phase, position});
    if (_queueObserver) _queueObserver(fingerId, phase, position);
}

void InputSystem::SetUiHitTest(std::function<bool(glm::vec2)> hitTest) { _uiHitTest = std::move(hitTest); }

void InputSystem::QueueWheel(float steps, glm::vec2 position) {
    // Notches add up until the next BeginFrame takes them, while the position is simply the latest
    // one.
    _queuedWheelSteps += steps;
    _wheelPosition = position;
}

void InputSystem::BeginFrame() {
    RetireAndRest();
    ApplyQueue();
    _wheelSteps = std::exchange(_queuedWheelSteps, 0.0f);
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " (there are " +
                                std::to_string(TouchCount()) + ")");
    return _touches[static_cast<size_t>(index)];
}

// Touches that ended last frame go; the others rest until an event moves them.
void InputSystem::RetireAndRest() {
    std::erase_if(_touches, [](const Touch& t) { return IsFinal(t.phase); });
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
}

// One phase change per finger per frame, in queue order; what has to wait stays queued in order.
void InputSystem::ApplyQueue() {
    _marks.clear();
    size_t kept = 0;
    for (size_t i = 0; i < _queue.size(); ++i) {
        const QueuedEvent event = _queue[i];
        FrameMark* mark = MarkOf(event.fingerId);
        // Consecutive moves collapse into the newest position: moves to x 10, 20 and 30 queued
        // together give one Moved touch at 30.
        if (mark && mark->merging && event.phase == TouchPhase::Moved) {
            Find(event.fingerId)->position = event.position;
            continue;
        }
        if (mark) {
            mark->merging = false;  // later moves must wait behind this event
            _queue[kept++] = event;
            continue;
        }
        // An event that changed nothing leaves no mark, so a Began queued behind a stray Moved
        // still applies this frame.
        if (Apply(event)) _marks.push_back({event.fingerId, event.phase == TouchPhase::Moved});
    }
    _queue.resize(kept);
}

// Returns whether the event changed a touch.
bool InputSystem::Apply(const QueuedEvent& event) {
    Touch* touch = Find(event.fingerId);
    if (event.phase == TouchPhase::Began) {
        // A second Began for a finger that still has a touch restarts it in place, so its index
        // stays the same.
        if (!touch) touch = &_touches.emplace_back();
        const bool overUi = _uiHitTest && _uiHitTest(event.position);
        *touch = Touch{event.fingerId, TouchPhase::Began, event.position, overUi};
        return true;
    }
    if (!touch) return false;
    touch->phase = event.phase;
    touch->position = event.position;
    return true;
}

Touch* InputSystem::Find(int fingerId) {
    const auto it =
        std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

InputSystem::FrameMark* InputSystem::MarkOf(int fingerId) {
    const auto it =
        std::find_if(_marks.begin(), _marks.end(), [fingerId](const FrameMark& m) { return m.fingerId == fingerId; });
    return it == _marks.end() ? nullptr : &*it;
}

}  // namespace Engine
