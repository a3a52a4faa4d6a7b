#pragma once
// Where the current press stands: a press runs None -> Start -> Continue* -> End -> None.
#include <cstdint>

namespace Gameplay::Player {

enum class EInputState : int32_t { None = 0, Start = 1, Continue = 2, End = 3 };

}  // namespace Gameplay::Player
