#include "engine/input/InputSystem.h"

namespace Engine {

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;
void InputSystem::BeginFrame() {}

} // namespace Engine
