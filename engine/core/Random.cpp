// The Random facade: ranges drawn from the current World's generator.
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace Engine {

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
    // 24 random bits spread over [0, 1], both ends included.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(Generator()() >> 8) / static_cast<float>(kSteps);
}

std::mt19937& Random::Generator() { return World::Current().GetRandom(); }

}  // namespace Engine
