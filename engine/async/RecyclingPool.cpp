// Size-classed free lists behind a small header. The header in front of every block names the
// state it belongs to (null for a plain heap block) and its size class; the free lists are
// intrusive, a free block holding the next one, so recycling itself never allocates.
#include "engine/async/RecyclingPool.h"

#include <new>
#include <utility>

namespace Engine {

namespace {
constexpr std::size_t kClasses = RecyclingPool::kLargest / RecyclingPool::kGranule;
constexpr std::size_t kNoClass = kClasses;
}  // namespace

struct RecyclingPool::State {
    struct FreeBlock {
        FreeBlock* next;
    };
    std::array<FreeBlock*, kClasses> free{};
    std::array<std::size_t, kClasses> cached{};
    std::size_t capBytesPerSize = 0;
    std::size_t outstanding = 0;
    bool poolGone = false;
};

struct alignas(std::max_align_t) RecyclingPool::Header {
    State* state;
    std::size_t sizeClass;
};

namespace {

std::size_t BytesOf(std::size_t sizeClass) { return (sizeClass + 1) * RecyclingPool::kGranule; }

std::size_t ClassOf(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    return bytes > RecyclingPool::kLargest ? kNoClass : (bytes - 1) / RecyclingPool::kGranule;
}

}  // namespace

RecyclingPool::Header* RecyclingPool::HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

RecyclingPool::RecyclingPool(std::size_t capBytesPerSize) : _state(new State) {
    _state->capBytesPerSize = capBytesPerSize;
}

RecyclingPool::~RecyclingPool() {
    for (State::FreeBlock*& head : _state->free) {
        while (head) ::operator delete(HeaderOf(std::exchange(head, head->next)));
    }
    _state->poolGone = true;
    if (_state->outstanding == 0) delete _state;
}

void* RecyclingPool::Allocate(RecyclingPool* pool, std::size_t bytes) {
    const std::size_t sizeClass = ClassOf(bytes);
    State* state = pool && sizeClass != kNoClass ? pool->_state : nullptr;
    if (state) {
        ++state->outstanding;
        if (State::FreeBlock* block = state->free[sizeClass]) {
            state->free[sizeClass] = block->next;
            --state->cached[sizeClass];
            return block;
        }
        bytes = BytesOf(sizeClass);  // the whole class, so any block of it fits any request
    }
    Header* header;
    try {
        header = static_cast<Header*>(::operator new(sizeof(Header) + bytes));
    } catch (...) {
        if (state) --state->outstanding;
        throw;
    }
    *header = Header{state, sizeClass};
    return header + 1;
}

void RecyclingPool::Release(void* block) noexcept {
    if (!block) return;
    Header* header = HeaderOf(block);
    State* state = header->state;
    if (!state) {
        ::operator delete(header);
        return;
    }
    --state->outstanding;
    const std::size_t sizeClass = header->sizeClass;
    if (!state->poolGone && (state->cached[sizeClass] + 1) * BytesOf(sizeClass) <= state->capBytesPerSize) {
        state->free[sizeClass] = ::new (block) State::FreeBlock{state->free[sizeClass]};
        ++state->cached[sizeClass];
        return;
    }
    ::operator delete(header);
    if (state->poolGone && state->outstanding == 0) delete state;
}

std::size_t RecyclingPool::CachedCount(std::size_t bytes) const {
    const std::size_t sizeClass = ClassOf(bytes);
    return sizeClass == kNoClass ? 0 : _state->cached[sizeClass];
}

std::size_t RecyclingPool::OutstandingCount() const { return _state->outstanding; }

}  // namespace Engine
