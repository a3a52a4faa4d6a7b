#pragma once
// Colours are r, g, b, a floats in 0..1.
#include <glm/vec4.hpp>

namespace Engine {

using Color = glm::vec4;

} // namespace Engine
