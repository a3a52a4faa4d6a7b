#pragma once
// The last stage of the mix: a peak limiter that keeps every output sample inside a ceiling below
// full scale, so a busy moment (a battle's landings over the music) is turned down for a moment
// instead of clipping. The gain drops at once to what the loudest sample of a frame allows and
// comes back up smoothly over the release time; below the ceiling the sound passes unchanged.
#include <cstddef>

namespace Engine {

class Limiter {
public:
    static constexpr float CEILING = 0.9f;          // of full scale: about -0.9 dBFS
    static constexpr float RELEASE_SECONDS = 0.15f;  // time constant of the way back to full gain

    explicit Limiter(int sampleRate);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void Process(float* samples, size_t frames, int channels);
    float Gain() const { return _gain; }

private:
    float _release;  // share of the distance to the allowed gain made up per frame
    float _gain = 1.0f;
};

}  // namespace Engine
