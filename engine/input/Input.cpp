// The input facade.
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

// Forwards to the current World's InputSystem.
int Input::TouchCount() { return World::Current().GetInput().TouchCount(); }

// The reference may dangle after the next BeginFrame, which erases and adds touches.
const Touch& Input::GetTouch(int index) { return World::Current().GetInput().GetTouch(index); }

}  // namespace Engine
