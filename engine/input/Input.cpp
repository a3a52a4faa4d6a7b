// The input facade.
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

// Forwards each read to the InputSystem of the thread's current World, so these calls throw
// std::logic_error when the thread has no World.
int Input::TouchCount() { return World::Current().GetInput().TouchCount(); }

const Touch& Input::GetTouch(int index) { return World::Current().GetInput().GetTouch(index); }

float Input::WheelSteps() { return World::Current().GetInput().WheelSteps(); }

glm::vec2 Input::WheelPosition() { return World::Current().GetInput().WheelPosition(); }

}  // namespace Engine
