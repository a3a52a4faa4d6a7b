// The per-frame touch read and the control switch of the touch handler.
#include "Gameplay/Player/TouchInputHandler.h"

#include "engine/input/Input.h"

namespace Gameplay::Player {

namespace {

glm::vec3 ScreenPoint(const Engine::Touch& touch) { return {touch.position.x, touch.position.y, 0.0f}; }

}  // namespace

TouchInputHandler::TouchInputHandler(bool receiveUserControl, bool sendZeroOnDisable)
    : _receiveUserControl(receiveUserControl), _sendZeroOnDisable(sendZeroOnDisable) {}

void TouchInputHandler::SetReceiveUserControl(bool value) {
    if (value == _receiveUserControl) return;
    _receiveUserControl = value;
    if (value) return;
    // With the flag on, an End record goes out even if no press was in progress; with it off, the
    // press is dropped silently and listeners hear of no end.
    if (_sendZeroOnDisable)
        EndPressWithoutRelease();
    else
        Reset();
}

void TouchInputHandler::EndPressWithoutRelease() {
    // Zeroing the points before publishing is what makes listeners recognise an End without a
    // release. The state returns to None afterwards so the next frame does not see a press still
    // open.
    Reset();
    _state = EInputState::End;
    InputData::ProcessInput(*this);
    _state = EInputState::None;
}

void TouchInputHandler::RaiseEvent(const InputData& data) {
    if (_touchInputEvent.HasSubscribers()) _touchInputEvent.Invoke(data);
}

void TouchInputHandler::Reset() {
    _startPoint = glm::vec3(0.0f);
    _endPoint = glm::vec3(0.0f);
    _state = EInputState::None;
}

void TouchInputHandler::OnFrame() {
    if (!_receiveUserControl) return;
    // This runs before the check for no touches, because the frame with zero fingers is the one
    // that ends a pinch.
    if (IgnoresFingersOfAPinch()) return;
    if (Engine::Input::TouchCount() == 0) return;
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    if (touch.overUi) return;
    if (touch.phase == Engine::TouchPhase::Canceled) {
        if (_state != EInputState::None) EndPressWithoutRelease();
        return;
    }
    ReadTouch(touch);
    // A touch that is stationary with no press open leaves the state at None, and there is nothing
    // to publish.
    if (_state == EInputState::None) return;
    InputData::ProcessInput(*this);
    // The reset follows publication because the record is built from the handler's points and
    // state.
    if (_state == EInputState::End) Reset();
}

bool TouchInputHandler::IgnoresFingersOfAPinch() {
    const int fingers = Engine::Input::TouchCount();
    // For finger counts 1, 2, 1, 0 the results are false, true, true, false: the finger left over
    // from a pinch is not read as a new drag. The flag also ensures the open press is ended only
    // once per pinch.
    if (fingers >= 2 && !_isPinching) {
        _isPinching = true;
        if (_state != EInputState::None) EndPressWithoutRelease();
    }
    if (_isPinching && fingers == 0) _isPinching = false;
    return _isPinching;
}

void TouchInputHandler::ReadTouch(const Engine::Touch& touch) {
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        _state = EInputState::Start;
        _startPoint = ScreenPoint(touch);
        break;
    case Engine::TouchPhase::Moved:
        _state = EInputState::Continue;
        // A zero start point stands for no recorded start, as after a Reset while the finger is
        // still down; the end point then stays zero too instead of following the finger.
        _endPoint = _startPoint == glm::vec3(0.0f) ? glm::vec3(0.0f) : ScreenPoint(touch);
        break;
    case Engine::TouchPhase::Ended:
        _state = EInputState::End;
        _endPoint = ScreenPoint(touch);
        break;
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Canceled:  // handled before the read
        break;
    }
}

}  // namespace Gameplay::Player
