#pragma once
// The kinds of pooled visual effect; each kind has its own pool of ready copies.
#include <cstdint>

namespace Gameplay::FX {

enum class VfxType : int32_t {
    START_UPGRADE_BLUE = 0,
    START_UPGRADE_RED = 1,
    COMPLETED_UPGRADE_BLUE = 2,
    COMPLETED_UPGRADE_RED = 3,
    DEFENCE = 4,
    SWORD_STRIKE = 5,
    WIN = 6,
};

} // namespace Gameplay::FX
