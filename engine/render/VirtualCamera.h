#pragma once
// A camera pose and lens the main camera can take: its transform, a field of view and an
// orthographic size. Of all live, active virtual cameras the one with the highest priority drives
// the main camera (on a tie, the one enabled last), so switching views is a priority change.
#include "engine/core/Component.h"

namespace Engine {

class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Vertical field of view in degrees, for a perspective main camera.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units, for an orthographic main camera.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Ordinal of the last enable: later wins a priority tie.
    unsigned long ActivationOrder() const { return _activationOrder; }

    void OnCreate() override;
    void OnEnable() override;

private:
    int _priority = 10;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    unsigned long _activationOrder = 0;
};

}  // namespace Engine
