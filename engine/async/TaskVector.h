#pragma once
// A list a task keeps across frames (the path of a transfer, the sources of a group send), held in
// blocks of the current World's recycling pool like the task's own frame, so that tasks started
// again and again during play allocate nothing once the pool holds blocks of that size.
#include "engine/async/RecyclingPool.h"
#include "engine/async/Scheduler.h"

#include <vector>

namespace Engine {

template <typename T>
using TaskVector = std::vector<T, RecyclingAllocator<T>>;

// A copy of [first, last) in the current World's pool (plain heap blocks with no World current).
template <typename T, typename Iterator>
TaskVector<T> MakeTaskVector(Iterator first, Iterator last) {
    return TaskVector<T>(first, last, RecyclingAllocator<T>(Scheduler::CurrentPool()));
}

}  // namespace Engine
