// Gesture steps, queued one per frame.
#include "Simulation/Scenario/TouchGesturePlayer.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace Simulation {

using Engine::TouchPhase;

// Turns each gesture into a queue of touch steps and hands at most one step per call of Pump to
// the World's input. The first step of a gesture carries its start time and the others carry 0, so
// they follow as soon as the queue reaches them. A drag over no points queues nothing, and one
// over two points queues three steps: Began, Moved, Ended.
void TouchGesturePlayer::Drag(const std::vector<glm::vec3>& worldPoints, double notBefore, TouchPhase ending) {
    if (worldPoints.empty()) return;
    Add(TouchPhase::Began, worldPoints.front(), notBefore);
    for (size_t i = 1; i < worldPoints.size(); ++i) Add(TouchPhase::Moved, worldPoints[i], 0.0);
    if (ending != TouchPhase::Stationary) Add(ending, worldPoints.back(), 0.0);
}

void TouchGesturePlayer::Tap(const glm::vec3& worldPoint, double notBefore) { Drag({worldPoint}, notBefore); }

void TouchGesturePlayer::DoubleTap(const glm::vec3& worldPoint, double notBefore) {
    Tap(worldPoint, notBefore);
    Tap(worldPoint);
}

void TouchGesturePlayer::TapScreen(glm::vec2 screenPoint, double notBefore) {
    _steps.push_back(Step{TouchPhase::Began, std::nullopt, screenPoint, notBefore});
    _steps.push_back(Step{TouchPhase::Ended, std::nullopt, screenPoint, 0.0});
}

void TouchGesturePlayer::Add(TouchPhase phase, const glm::vec3& worldPoint, double notBefore) {
    _steps.push_back(Step{phase, worldPoint, glm::vec2(0.0f), notBefore});
}

void TouchGesturePlayer::Pump(double now) {
    // Only the front step is tested, so a gesture waiting for its time also holds back those
    // queued behind it.
    if (_steps.empty() || _steps.front().NotBefore > now) return;
    const Step& step = _steps.front();
    glm::vec2 screen = step.ScreenPoint;
    if (step.WorldPoint) {
        const Engine::Camera* camera = Engine::Camera::Main();
        // The step stays queued and is tried again on the next call.
        if (!camera) return;
        screen = glm::vec2(camera->WorldToScreenPoint(*step.WorldPoint));
    }
    Engine::World::Current().GetInput().QueueTouch(FINGER, step.Phase, screen);
    _steps.pop_front();
}

}  // namespace Simulation
