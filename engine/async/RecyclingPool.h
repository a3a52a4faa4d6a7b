#pragma once
// Recycled memory for the small blocks the scheduler makes over and over while a level plays:
// coroutine frames, task records and cancellation states. Blocks are grouped by size in steps of
// kGranule bytes up to kLargest; a released block goes on its size's free list, unless that list
// already holds `capBytesPerSize` bytes of blocks, so a burst never leaves more than that cached
// (more small blocks than big ones). Larger blocks and blocks made with no pool are plain heap
// blocks.
//
// Each block remembers where it came from, so Release needs no pool. A block may outlive its pool
// (a Task kept past its World): the pool frees its cached blocks when it goes, and blocks still
// out go back to the heap when they are released. Main thread only.
#include <array>
#include <cstddef>
#include <memory>

namespace Engine {

class RecyclingPool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kLargest = 2048;
    static constexpr std::size_t kDefaultCapBytesPerSize = 256 * 1024;

    explicit RecyclingPool(std::size_t capBytesPerSize = kDefaultCapBytesPerSize);
    ~RecyclingPool();
    RecyclingPool(const RecyclingPool&) = delete;
    RecyclingPool& operator=(const RecyclingPool&) = delete;

    // `pool` may be null: a plain heap block. Aligned for any fundamental type.
    static void* Allocate(RecyclingPool* pool, std::size_t bytes);
    static void Release(void* block) noexcept;

    // Free blocks kept for the size class that holds `bytes`.
    std::size_t CachedCount(std::size_t bytes) const;
    // Blocks handed out and not yet released.
    std::size_t OutstandingCount() const;

private:
    struct State;
    struct Header;
    static Header* HeaderOf(void* block);

    State* _state;  // outlives the pool while blocks are out
};

// An allocator over a pool, for std::allocate_shared (the control block and the object in one
// recycled block).
template <typename T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingPool* pool = nullptr;

    RecyclingAllocator() = default;
    explicit RecyclingAllocator(RecyclingPool* owner) : pool(owner) {}
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>& other) : pool(other.pool) {}

    T* allocate(std::size_t n) { return static_cast<T*>(RecyclingPool::Allocate(pool, n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { RecyclingPool::Release(block); }
    template <typename U>
    bool operator==(const RecyclingAllocator<U>& other) const {
        return pool == other.pool;
    }
};

}  // namespace Engine
