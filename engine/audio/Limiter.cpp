// The gain follows the allowed gain down at once and up by a one-pole release, so it never
// exceeds what the current frame allows: no sample ever passes the ceiling.
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Limiter::Limiter(int sampleRate)
    : _release(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::Process(float* samples, size_t frames, int channels) {
    for (size_t frame = 0; frame < frames; ++frame) {
        float* sample = samples + frame * static_cast<size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(sample[c]));
        const float allowed = peak > CEILING ? CEILING / peak : 1.0f;
        _gain = allowed < _gain ? allowed : _gain + (allowed - _gain) * _release;
        for (int c = 0; c < channels; ++c) sample[c] *= _gain;
    }
}

}  // namespace Engine
