#pragma once
// The World's touches for the current frame, fed by a backend or a test.
namespace Engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    // Step 2 of the frame: makes the touches queued since the last frame current.
    void BeginFrame();
};

} // namespace Engine
