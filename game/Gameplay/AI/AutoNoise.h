#pragma once
// The autoplayer's own chance: the draws behind a profile's slips (a hesitation, a target picked
// at random, a threat overlooked). It has a generator of its own, seeded from the run's seed, so
// that the game's draws stay the same whatever the profile and a run with the same seed plays the
// same gestures. A chance of 0 or 1 and a hesitation of 0 draw nothing, so a profile that never
// slips leaves the generator untouched. The draws are made from the generator's raw output, which
// every standard library produces alike, not through the library's distributions, which do not.
#include <cstdint>
#include <random>

namespace Gameplay::AI {

class AutoNoise {
public:
    explicit AutoNoise(uint32_t seed);

    // True with probability `share`.
    bool Chance(float share);
    // Uniform in [0, max).
    float UpTo(float max);
    // Uniform among 0 .. count - 1; `count` must be positive.
    int Index(int count);

private:
    float Unit();  // uniform in [0, 1)

    std::mt19937 _generator;
};

}  // namespace Gameplay::AI
