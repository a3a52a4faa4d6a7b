#pragma once
// The owner of a node or a unit. NONE marks an unowned node; NEUTRAL owns nodes but plays for
// nobody. The members are the names a race can be given; which of them a game has, and how each
// looks and plays, is the race table of the configuration (RaceTable).
#include <cstddef>
#include <cstdint>

namespace Core {

enum class RaceType : int32_t { NONE = 0, NEUTRAL = 1, RED = 2, BLUE = 3, GREEN = 4, YELLOW = 5 };

// One past the highest member: the size of a list with one slot per race.
inline constexpr size_t RACE_SLOTS = 6;

}  // namespace Core
