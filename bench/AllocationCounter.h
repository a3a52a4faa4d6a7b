#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new, so a
// benchmark can report allocations per frame or per call. Include it in exactly one file of a
// benchmark program (each program in bench/ is a single file).
//
// A benchmark that wants the count split by what is running sets g_allocationPhase around the
// code it brackets; each allocation is also counted under the phase current at that moment.
//
// It can also ask how many blocks of one phase were freed again while it looked, by setting
// g_trackedPhase: storage made and given back over and over, as against storage that grows to a
// peak and is kept. The blocks of that phase still alive sit in a fixed table, so the tracking
// itself allocates nothing.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
constexpr int ALLOCATION_PHASES = 4;
int g_allocationPhase = 0;  // 0 .. ALLOCATION_PHASES - 1
std::array<std::atomic<long long>, ALLOCATION_PHASES> g_allocationsByPhase{};

constexpr int NO_TRACKED_PHASE = -1;
int g_trackedPhase = NO_TRACKED_PHASE;
long long g_trackedFreedAgain = 0;
long long g_trackedUntracked = 0;  // blocks the full table could not hold (then the figure is low)

// Open addressing over block addresses; a freed entry leaves a tombstone so that later lookups
// still probe past it.
class LiveBlocks {
public:
    void Insert(const void* block) {
        for (size_t i = Home(block), probes = 0; probes < SLOTS; i = (i + 1) % SLOTS, ++probes) {
            if (_slots[i] == nullptr || _slots[i] == Tombstone()) {
                _slots[i] = block;
                return;
            }
        }
        ++g_trackedUntracked;
    }
    void Clear() { _slots.fill(nullptr); }
    bool Erase(const void* block) {
        for (size_t i = Home(block), probes = 0; probes < SLOTS && _slots[i] != nullptr;
             i = (i + 1) % SLOTS, ++probes) {
            if (_slots[i] == block) {
                _slots[i] = Tombstone();
                return true;
            }
        }
        return false;
    }

private:
    static constexpr size_t SLOTS = size_t{1} << 16;
    static size_t Home(const void* block) { return (reinterpret_cast<uintptr_t>(block) >> 4) % SLOTS; }
    static const void* Tombstone() { return reinterpret_cast<const void*>(uintptr_t{1}); }
    std::array<const void*, SLOTS> _slots{};
};
LiveBlocks g_liveBlocks;

// Starts counting the blocks of `phase` that are freed again.
void TrackFreedAgain(int phase) {
    g_liveBlocks.Clear();
    g_trackedFreedAgain = 0;
    g_trackedUntracked = 0;
    g_trackedPhase = phase;
}
void StopTracking() { g_trackedPhase = NO_TRACKED_PHASE; }
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    ++g_allocationsByPhase[static_cast<size_t>(g_allocationPhase)];
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    if (g_allocationPhase == g_trackedPhase) g_liveBlocks.Insert(block);
    return block;
}
void operator delete(void* p) noexcept {
    if (p && g_trackedPhase != NO_TRACKED_PHASE && g_liveBlocks.Erase(p)) ++g_trackedFreedAgain;
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
