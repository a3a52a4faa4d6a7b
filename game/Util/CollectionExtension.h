#pragma once
// A uniformly random pick from a collection, drawn from one pseudo-random stream shared by the
// whole game in the current World. The stream starts from a time-dependent seed; Seed fixes it,
// so that a simulation run with --seed, or a test, repeats the same picks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

namespace Util {

class CollectionExtension {
public:
    // The element itself (not a copy) at an index drawn uniformly from 0..size-1. An empty
    // collection is an out-of-range error: callers pass a non-empty one.
    template <typename T>
    static T& RandomElement(std::span<T> items) {
        if (items.empty()) throw std::out_of_range("RandomElement: the collection is empty");
        std::uniform_int_distribution<std::size_t> index(0, items.size() - 1);
        return items[index(Rand())];
    }
    template <typename T>
    static T& RandomElement(std::vector<T>& items) {
        return RandomElement(std::span<T>(items));
    }
    template <typename T>
    static const T& RandomElement(const std::vector<T>& items) {
        return RandomElement(std::span<const T>(items));
    }
    template <typename T, std::size_t N>
    static T& RandomElement(std::array<T, N>& items) {
        return RandomElement(std::span<T>(items));
    }
    template <typename T, std::size_t N>
    static T& RandomElement(T (&items)[N]) {
        return RandomElement(std::span<T>(items));
    }

    static void Seed(uint32_t seed);

private:
    static std::mt19937& Rand();
};

}  // namespace Util
