#pragma once
// A sound in memory: mono 16-bit samples at a sample rate. The synthesiser renders into it and
// the engine's mixer takes it in, resampled to the output's rate.
#include <cstdint>
#include <vector>

namespace Engine {

struct SoundClip {
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    int SampleRate = DEFAULT_SAMPLE_RATE;
    std::vector<int16_t> Samples;

    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
};

}  // namespace Engine
