#pragma once
// A tiny synthesiser for the game's own sounds: notes of a few soft waveforms or filtered noise,
// each shaped by an attack-decay-sustain-release envelope, with an optional pitch glide and a
// low-pass sweep, mixed into a clip of a set length. Envelopes have a floor on attack and release
// so no note starts or stops with a click. A looping clip wraps the tails of its last notes onto
// its start, so it loops without a gap or a seam.
//
// It renders on the CPU in one pass per note with a sine table and no allocation per sample: the
// whole set of the game's sounds renders in a few milliseconds at start.
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class Waveform {
    Sine,
    Triangle,
    SoftSquare,  // a sine driven into saturation: hollow like a square, without its harsh edges
    Noise,       // white noise, usually through the low-pass
};

struct Envelope {
    static constexpr float MIN_ATTACK = 0.002f;
    static constexpr float MIN_RELEASE = 0.008f;

    float Attack = 0.005f;  // seconds from silence to full
    float Decay = 0.05f;    // seconds from full down to the sustain level
    float Sustain = 0.7f;   // level held until the note's length is over, 0..1
    float Release = 0.08f;  // seconds from the held level to silence, after the length
};

struct Note {
    Waveform Wave = Waveform::Sine;
    float Start = 0.0f;   // seconds into the clip
    float Length = 0.1f;  // seconds held before the release; 0 holds it through attack and decay (struck)
    float Frequency = 440.0f;
    float EndFrequency = 0.0f;  // glides there over the whole note; 0 keeps the pitch
    float Gain = 0.5f;
    Envelope Shape;
    float Cutoff = 0.0f;     // low-pass corner in Hz; 0 leaves the wave unfiltered
    float EndCutoff = 0.0f;  // sweeps there over the whole note; 0 keeps the corner
};

// Frequencies of the equal-tempered scale, by MIDI note number (69 is A4, 440 Hz).
float PitchOf(int midiNote);

class Synth {
public:
    // A clip of `seconds`; a looping one wraps notes that run past its end onto its start.
    explicit Synth(float seconds, bool loops = false, int sampleRate = SoundClip::DEFAULT_SAMPLE_RATE);

    Synth& Add(const Note& note);
    // The mix as 16-bit samples, through a soft limiter so that loud chords round off instead of
    // clipping.
    SoundClip Finish() const;

    int SampleRate() const { return _sampleRate; }

private:
    void Mix(const Note& note, int64_t firstSample);

    int _sampleRate;
    bool _loops;
    std::vector<float> _mix;
};

}  // namespace Engine
