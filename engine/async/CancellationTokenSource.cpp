// The cancellation state, made in the current World's recycling pool.
#include "engine/async/CancellationTokenSource.h"

#include "engine/async/Scheduler.h"
#include "engine/core/World.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() {
    RecyclingPool* pool = World::HasCurrent() ? &World::Current().GetScheduler().Pool() : nullptr;
    _state = std::allocate_shared<bool>(RecyclingAllocator<bool>(pool), false);
}

} // namespace Engine
