#pragma once
// The owner of a node or a unit. NONE marks an unowned node; NEUTRAL owns nodes but plays for
// nobody.
#include <cstdint>

namespace Gameplay::Units {

enum class RaceType : int32_t { NONE = 0, NEUTRAL = 1, RED = 2, BLUE = 3 };

}  // namespace Gameplay::Units
