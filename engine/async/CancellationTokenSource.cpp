// The cancellation state, made in the current World's recycling pool.
#include "engine/async/CancellationTokenSource.h"

#include "engine/async/Scheduler.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() {
    _state = std::allocate_shared<bool>(RecyclingAllocator<bool>(Scheduler::CurrentPool()), false);
}

}  // namespace Engine
