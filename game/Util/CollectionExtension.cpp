// The run's pseudo-random stream for random picks, one per World.
#include "Util/CollectionExtension.h"

#include "engine/core/World.h"

namespace Util {

namespace {
struct PickStream {
    std::mt19937 engine{std::random_device{}()};
};
}  // namespace

std::mt19937& CollectionExtension::Rand() { return Engine::World::Current().Slots().Get<PickStream>().engine; }

void CollectionExtension::Seed(uint32_t seed) { Rand().seed(seed); }

}  // namespace Util
