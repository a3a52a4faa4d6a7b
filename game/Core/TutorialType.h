#pragma once
// The lesson a tutorial hint belongs to; NONE hides every hint.
#include <cstdint>

namespace Core {

enum class TutorialType : int32_t { NONE = 0, DRAG = 1, UPGRADE = 2, GROUP_ATTACK = 3 };

}  // namespace Core
