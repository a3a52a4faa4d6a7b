// Draws in the autoplayer's own stream.
#include "Gameplay/AI/AutoNoise.h"

namespace Gameplay::AI {
namespace {

// Sets the stream apart from the game's generators, which start from the run's seed too.
constexpr uint32_t STREAM = 0x6e6f6973u;

}  // namespace

AutoNoise::AutoNoise(uint32_t seed) {
    std::seed_seq sequence{seed, STREAM};
    _generator.seed(sequence);
}

bool AutoNoise::Chance(float share) {
    if (share <= 0.0f) return false;
    if (share >= 1.0f) return true;
    return Unit() < share;
}

float AutoNoise::UpTo(float max) { return max > 0.0f ? Unit() * max : 0.0f; }

int AutoNoise::Index(int count) {
    return static_cast<int>((static_cast<uint64_t>(_generator()) * static_cast<uint64_t>(count)) >> 32);
}

float AutoNoise::Unit() { return static_cast<float>(_generator() >> 8) * 0x1p-24f; }

}  // namespace Gameplay::AI
