#pragma once
// Plays touch gestures on world points the way a finger makes them, through the World's touch
// queue: a drag presses on its first point, moves over each following point one frame apart and
// releases on the last point one frame after the last move; a tap presses and releases the next
// frame. Gestures play one after another on one finger, one touch event per frame, so every event
// reaches the game as its own phase. Points are projected with the main camera when their event
// is queued, so a camera that settles after a gesture was asked for is honoured.
//
//   gestures.Drag({nodeA.MyPosition(), nodeB.MyPosition()});
//   // once per frame, before the frame's input is read:
//   gestures.Pump(world.GetClock().unscaledSeconds);
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <optional>
#include <vector>

namespace Simulation {

class TouchGesturePlayer {
public:
    static constexpr int FINGER = 0;

    // A drag over at least one point (a drag of one point is a press and release in place). It
    // ends in `ending`: Ended for a release, Canceled for a touch the window cancels, Stationary
    // for a finger left down on the last point.
    void Drag(const std::vector<glm::vec3>& worldPoints, double notBefore = 0.0,
              Engine::TouchPhase ending = Engine::TouchPhase::Ended);
    void Tap(const glm::vec3& worldPoint, double notBefore = 0.0);
    // Two taps in four consecutive frames, well inside a double tap's time limit.
    void DoubleTap(const glm::vec3& worldPoint, double notBefore = 0.0);
    // A tap on a logical screen point (a button), not projected.
    void TapScreen(glm::vec2 screenPoint, double notBefore = 0.0);

    bool IsIdle() const { return _steps.empty(); }
    // Frames the queued gestures still take.
    int PendingFrames() const { return static_cast<int>(_steps.size()); }

    // Queues the next touch event when its gesture may start at `now` (seconds on the clock the
    // caller chose); at most one event per call. Without a main camera world points wait.
    void Pump(double now);

private:
    struct Step {
        Engine::TouchPhase Phase;
        std::optional<glm::vec3> WorldPoint;  // projected when queued
        glm::vec2 ScreenPoint{0.0f};          // used when there is no world point
        double NotBefore = 0.0;               // the gesture's start time; 0 for later steps
    };

    void Add(Engine::TouchPhase phase, const glm::vec3& worldPoint, double notBefore);

    std::deque<Step> _steps;
};

}  // namespace Simulation
