#pragma once
// Colours are r, g, b, a floats in 0..1 (a glm::vec4, so .r .g .b .a and .x .y .z .w both work).
#include <glm/vec4.hpp>

namespace Engine {

using Color = glm::vec4;

}  // namespace Engine
