#pragma once
// The World's touches for the current frame, fed by a backend or a test (Input.h is the facade
// the game reads).
//
// Backends queue what happened to each finger; BeginFrame turns the queue into this frame's
// touches. A finger changes phase at most once per frame, so nothing a frame could miss is lost:
// a press and a release queued in one frame are seen as Began in that frame and Ended in the next.
// Consecutive moves of a finger are merged into one Moved at the latest position, so a backlog
// never builds up from motion. A touch that saw no event this frame is Stationary; an Ended or
// Canceled touch is gone the frame after. Touches are listed in the order their fingers went down.
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace Engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Began for a finger already down restarts its touch; a move or release of a finger that is
    // not down is ignored; Stationary needs no event and is ignored.
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    // Asked once per touch, when it begins: is this point over a user-interface element?
    void SetUiHitTest(std::function<bool(glm::vec2)> hitTest);
    // Told of every event queued (a Stationary one is never queued), as it is queued: a
    // recording of what the input received. None by default.
    using QueueObserver = std::function<void(int fingerId, TouchPhase phase, glm::vec2 position)>;
    void SetQueueObserver(QueueObserver observer) { _queueObserver = std::move(observer); }

    // The mouse wheel turned by `steps` notches (positive away from the user) with the pointer at
    // `position` (logical canvas pixels); the turns queued in one frame add up.
    void QueueWheel(float steps, glm::vec2 position);

    // Step 2 of the frame: makes the touches and the wheel turns queued since the last frame current.
    void BeginFrame();

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // The notches the wheel turned this frame (0 when it did not) and where the pointer stood.
    float WheelSteps() const { return _wheelSteps; }
    glm::vec2 WheelPosition() const { return _wheelPosition; }
    // Throws std::out_of_range naming the index and the count when there is no such touch.
    const Touch& GetTouch(int index) const;

private:
    struct QueuedEvent {
        int fingerId;
        TouchPhase phase;
        glm::vec2 position;
    };
    // What a finger already did in the frame being built.
    struct FrameMark {
        int fingerId;
        bool merging;  // its last event was a move, so a following move merges into it
    };

    void RetireAndRest();
    void ApplyQueue();
    bool Apply(const QueuedEvent& event);
    Touch* Find(int fingerId);
    FrameMark* MarkOf(int fingerId);

    std::vector<Touch> _touches;
    float _wheelSteps = 0.0f;
    float _queuedWheelSteps = 0.0f;
    glm::vec2 _wheelPosition{0.0f};
    std::vector<QueuedEvent> _queue;
    std::vector<FrameMark> _marks;  // reused each frame
    std::function<bool(glm::vec2)> _uiHitTest;
    QueueObserver _queueObserver;
};

}  // namespace Engine
