#pragma once
// The kinds of visual effect; each pooled kind has its own pool of ready copies. WIN names the win
// effect, which the effects controller makes from its own template instead of taking from a pool.
#include <cstdint>

namespace Core {

enum class VfxType : int32_t {
    START_UPGRADE_BLUE = 0,
    START_UPGRADE_RED = 1,
    COMPLETED_UPGRADE_BLUE = 2,
    COMPLETED_UPGRADE_RED = 3,
    DEFENCE = 4,
    SWORD_STRIKE = 5,
    WIN = 6,
};

}  // namespace Core
