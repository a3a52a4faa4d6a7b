#pragma once
// The engine's random ranges, on one generator per World so that a run with the same seed is the
// same run.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void Seed(uint32_t seed);
    // Integers in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Floats in [min, max].
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static std::mt19937& Generator();
};

}  // namespace Engine
