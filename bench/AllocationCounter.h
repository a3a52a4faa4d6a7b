#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new, so a
// benchmark can report allocations per frame or per call. Include it in exactly one file of a
// benchmark program (each program in bench/ is a single file).
//
// A benchmark that wants the count split by what is running sets g_allocationPhase around the
// code it brackets; each allocation is also counted under the phase current at that moment.
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
constexpr int ALLOCATION_PHASES = 4;
int g_allocationPhase = 0;  // 0 .. ALLOCATION_PHASES - 1
std::array<std::atomic<long long>, ALLOCATION_PHASES> g_allocationsByPhase{};
} // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    ++g_allocationsByPhase[static_cast<size_t>(g_allocationPhase)];
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
