#pragma once
// Reads the first finger on the screen once per frame and turns it into InputData records: a
// press (Start), moves while the finger is down (Continue) and a release (End), published through
// TouchInputEvent. The player controller listens while play is active. A touch that began over a
// user-interface element is never read, so a press on a button cannot select a node behind it.
//
// A press that ends without a release (the touch cancelled, as the window does when it loses
// focus mid-drag, or control switched off) is closed by an End record with all-zero points:
// listeners end the gesture there and send nothing, so no stale selection lives on.
//
// A second finger on the screen is a pinch or a pan of the board (BoardZoom), never a gesture:
// the first finger's press ends there without a release, and no finger is read again until every
// finger has left the screen. A drag with one finger is read exactly as before.
#include "Gameplay/Player/EInputState.h"
#include "Gameplay/Player/InputData.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <glm/vec3.hpp>

namespace Engine {
struct Touch;
}

namespace Gameplay::Player {

class TouchInputHandler final : public Engine::Component {
public:
    // `receiveUserControl`: input is read only while it is on; level scenes switch it on.
    // `sendZeroOnDisable`: switching control off publishes one final End record with zero points.
    explicit TouchInputHandler(bool receiveUserControl = true, bool sendZeroOnDisable = true);

    bool ReceiveUserControl() const { return _receiveUserControl; }
    // Switching control off ends the current press (see sendZeroOnDisable).
    void SetReceiveUserControl(bool value);

    glm::vec3 StartPoint() const { return _startPoint; }
    glm::vec3 EndPoint() const { return _endPoint; }
    EInputState State() const { return _state; }

    Engine::Signal<const InputData&>& TouchInputEvent() { return _touchInputEvent; }
    void RaiseEvent(const InputData& data);

    // Start and end points to zero, state to None.
    void Reset();

    void OnFrame() override;

private:
    void ReadTouch(const Engine::Touch& touch);
    // Publishes the all-zero End record that closes a press without a release point.
    void EndPressWithoutRelease();
    // True from the moment a second finger comes down until every finger is up again; ends the
    // press in progress when the second finger comes.
    bool IgnoresFingersOfAPinch();

    bool _receiveUserControl;
    bool _sendZeroOnDisable;
    glm::vec3 _startPoint{0.0f};
    glm::vec3 _endPoint{0.0f};
    EInputState _state = EInputState::None;
    bool _isPinching = false;
    Engine::Signal<const InputData&> _touchInputEvent;
};

}  // namespace Gameplay::Player
