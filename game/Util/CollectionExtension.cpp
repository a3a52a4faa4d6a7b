// The game's one shared pseudo-random stream for random picks.
#include "Util/CollectionExtension.h"

namespace Util {

std::mt19937& CollectionExtension::Rand() {
    static std::mt19937 rand{std::random_device{}()};
    return rand;
}

void CollectionExtension::Seed(uint32_t seed) { Rand().seed(seed); }

} // namespace Util
