#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new, so a
// benchmark can report allocations per frame or per call. Include it in exactly one file of a
// benchmark program (each program in bench/ is a single file).
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
