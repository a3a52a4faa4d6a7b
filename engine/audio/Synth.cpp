// Rendering notes into the mix: a phase accumulator per note reading a shared wave table (sine,
// soft square), the glides stepped per sample, the envelope and the low-pass corner exact once
// per block.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr int SINE_TABLE_SIZE = 4096;
constexpr int64_t BLOCK = 32;  // samples between exact envelope and low-pass values

// A smooth saturation close to tanh over the range it is used on, cheap enough per sample.
constexpr float Saturate(float x) {
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

using WaveTable = std::array<float, SINE_TABLE_SIZE + 1>;  // one period and its first sample again

// One period of sin(2π · x), and of the soft square made from it.
const WaveTable& SineTable() {
    static const WaveTable table = [] {
        WaveTable values{};
        for (int i = 0; i <= SINE_TABLE_SIZE; ++i)
            values[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SINE_TABLE_SIZE));
        return values;
    }();
    return table;
}

const WaveTable& SoftSquareTable() {
    static const WaveTable table = [] {
        constexpr float DRIVE = 2.5f;
        WaveTable values = SineTable();
        for (float& value : values) value = Saturate(DRIVE * value) / Saturate(DRIVE);
        return values;
    }();
    return table;
}

// The table's value at a phase in [0, 1), interpolated.
float Read(const WaveTable& table, double phase) {
    const double position = phase * SINE_TABLE_SIZE;
    const auto index = static_cast<size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// A small deterministic noise source; every note starts its own from the same seed, so a sound
// renders the same every time and never touches the game's random generator.
class NoiseSource {
public:
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state = 0x9E3779B9u;
};

// The envelope's level `t` seconds into a note held for `length`.
class EnvelopeCurve {
public:
    EnvelopeCurve(const Envelope& shape, float length)
        : _attack(std::max(shape.Attack, Envelope::MIN_ATTACK)),
          _decay(std::max(shape.Decay, 0.0f)),
          _sustain(std::clamp(shape.Sustain, 0.0f, 1.0f)),
          _release(std::max(shape.Release, Envelope::MIN_RELEASE)),
          _length(length > 0.0f ? length : _attack + _decay),
          _held(Held(_length)) {}

    float Total() const { return _length + _release; }

    float At(float t) const {
        if (t < _length) return Held(t);
        const float left = 1.0f - std::min((t - _length) / _release, 1.0f);
        return _held * left * left;
    }

private:
    float Held(float t) const {
        if (t < _attack) return t / _attack;
        if (t < _attack + _decay) return 1.0f - (1.0f - _sustain) * (t - _attack) / _decay;
        return _sustain;
    }

    float _attack, _decay, _sustain, _release, _length, _held;
};

// Mixes one note into `mix`, reading its wave from `wave(phase, noise)`. The envelope, the gain
// and the low-pass corner are computed once per block and followed linearly inside it, which is
// inaudible (a block is under a millisecond, every envelope segment longer) and keeps the inner
// loop to a table read, a filter step and a few additions.
template <typename WaveFunction>
void MixNote(std::vector<float>& mix, bool loops, int sampleRate, const Note& note, int64_t firstSample,
             WaveFunction wave) {
    const EnvelopeCurve envelope(note.Shape, note.Length);
    const auto rate = static_cast<double>(sampleRate);
    const auto count = static_cast<int64_t>(envelope.Total() * static_cast<float>(sampleRate));
    const auto size = static_cast<int64_t>(mix.size());
    if (count <= 0) return;

    const double endFrequency = note.EndFrequency > 0.0f ? note.EndFrequency : note.Frequency;
    const double incrementStep = std::pow(endFrequency / note.Frequency, 1.0 / static_cast<double>(count));
    const bool filtered = note.Cutoff > 0.0f;
    const double endCutoff = note.EndCutoff > 0.0f ? note.EndCutoff : note.Cutoff;
    const double cutoffBlockStep =
        filtered ? std::pow(endCutoff / note.Cutoff, static_cast<double>(BLOCK) / static_cast<double>(count)) : 1.0;

    NoiseSource noise;
    double increment = note.Frequency / rate;
    double phase = 0.0;
    double cutoff = note.Cutoff;
    float filterState = 0.0f;
    int64_t at = loops ? ((firstSample % size) + size) % size : firstSample;
    for (int64_t block = 0; block < count; block += BLOCK) {
        const int64_t blockEnd = std::min(count, block + BLOCK);
        const float startLevel = envelope.At(static_cast<float>(static_cast<double>(block) / rate)) * note.Gain;
        const float endLevel = envelope.At(static_cast<float>(static_cast<double>(blockEnd) / rate)) * note.Gain;
        const float levelStep = (endLevel - startLevel) / static_cast<float>(blockEnd - block);
        const float smoothing =
            filtered
                ? static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * std::min(cutoff, rate * 0.45) / rate))
                : 1.0f;
        float level = startLevel;
        for (int64_t i = block; i < blockEnd; ++i) {
            float value = wave(phase, noise);
            if (filtered) value = filterState += smoothing * (value - filterState);
            if (at >= 0) mix[static_cast<size_t>(at)] += value * level;
            level += levelStep;
            phase += increment;
            if (phase >= 1.0) phase -= 1.0;
            increment *= incrementStep;
            if (++at == size) {
                if (!loops) return;
                at = 0;
            }
        }
        cutoff *= cutoffBlockStep;
    }
}

}  // namespace

float PitchOf(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

Synth::Synth(float seconds, bool loops, int sampleRate)
    : _sampleRate(sampleRate),
      _loops(loops),
      _mix(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f), 0.0f) {}

Synth& Synth::Add(const Note& note) {
    if (_mix.empty() || note.Gain <= 0.0f || note.Frequency <= 0.0f) return *this;
    Mix(note, static_cast<int64_t>(std::lround(note.Start * static_cast<float>(_sampleRate))));
    return *this;
}

void Synth::Mix(const Note& note, int64_t firstSample) {
    switch (note.Wave) {
    case Waveform::Sine:
        MixNote(_mix, _loops, _sampleRate, note, firstSample,
                [&table = SineTable()](double phase, NoiseSource&) { return Read(table, phase); });
        break;
    case Waveform::Triangle:
        MixNote(_mix, _loops, _sampleRate, note, firstSample, [](double phase, NoiseSource&) {
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        });
        break;
    case Waveform::SoftSquare:
        MixNote(_mix, _loops, _sampleRate, note, firstSample,
                [&table = SoftSquareTable()](double phase, NoiseSource&) { return Read(table, phase); });
        break;
    case Waveform::Noise:
        MixNote(_mix, _loops, _sampleRate, note, firstSample, [](double, NoiseSource& noise) { return noise.Next(); });
        break;
    }
}

SoundClip Synth::Finish() const {
    SoundClip clip;
    clip.SampleRate = _sampleRate;
    clip.Samples.resize(_mix.size());
    std::transform(_mix.begin(), _mix.end(), clip.Samples.begin(), [](float value) {
        const float limited = Saturate(value) * 32767.0f;  // Saturate never leaves -1..1
        return static_cast<int16_t>(limited + (limited < 0.0f ? -0.5f : 0.5f));
    });
    return clip;
}

}  // namespace Engine
