// The synthesiser's promises: clips of the asked length, notes where and at the pitch asked,
// no clicks at a note's edges, loops that wrap, and a limiter that never wraps around.
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Engine::Note;
using Engine::Synth;
using Engine::Waveform;

constexpr int RATE = 8000;

Note Plain(Waveform wave, float start, float length, float frequency, float gain = 0.5f) {
    Note note;
    note.Wave = wave;
    note.Start = start;
    note.Length = length;
    note.Frequency = frequency;
    note.Gain = gain;
    note.Shape = {0.0f, 0.0f, 1.0f, 0.0f};  // as hard as allowed: the envelope's floors apply
    return note;
}

int SignChanges(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
    return changes;
}

int LargestStep(const std::vector<int16_t>& samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(AudioSynthTest, PitchesFollowTheEqualTemperedScale) {
    EXPECT_FLOAT_EQ(Engine::PitchOf(69), 440.0f);
    EXPECT_FLOAT_EQ(Engine::PitchOf(81), 880.0f);
    EXPECT_NEAR(Engine::PitchOf(60), 261.63f, 0.01f);
}

TEST(AudioSynthTest, ANoteSoundsWhereAndAtThePitchAsked) {
    Synth synth(1.0f, false, RATE);
    synth.Add(Plain(Waveform::Sine, 0.25f, 0.5f, 100.0f));
    const std::vector<int16_t> samples = synth.Finish().Samples;
    ASSERT_EQ(samples.size(), static_cast<size_t>(RATE));
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + RATE / 4, [](int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(samples.begin() + RATE * 4 / 5, samples.end(), [](int16_t s) { return s == 0; }));
    EXPECT_NEAR(SignChanges(samples, RATE / 4, RATE * 3 / 4), 100, 2);  // 50 periods in half a second
}

TEST(AudioSynthTest, AGlideEndsAtItsEndPitch) {
    Synth synth(1.0f, false, RATE);
    Note note = Plain(Waveform::Sine, 0.0f, 1.0f, 100.0f);
    note.EndFrequency = 400.0f;
    synth.Add(note);
    const std::vector<int16_t> samples = synth.Finish().Samples;
    EXPECT_LT(SignChanges(samples, 0, RATE / 10), SignChanges(samples, RATE * 9 / 10, RATE) / 3);
}

// Even a note asked to start and stop at once ramps in and out over the envelope's floors, so no
// sample jumps further than a ramped sine can move between two samples.
TEST(AudioSynthTest, NotesStartAndStopWithoutAClick) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::SoftSquare}) {
        Synth synth(0.5f, false, Engine::SoundClip::DEFAULT_SAMPLE_RATE);
        synth.Add(Plain(wave, 0.1f, 0.2f, 110.0f));
        const std::vector<int16_t> samples = synth.Finish().Samples;
        EXPECT_LT(LargestStep(samples), 32767 / 20) << static_cast<int>(wave);
    }
}

TEST(AudioSynthTest, ALoopWrapsTheTailOfItsLastNoteOntoItsStart) {
    for (bool loops : {false, true}) {
        Synth synth(1.0f, loops, RATE);
        synth.Add(Plain(Waveform::Sine, 0.9f, 0.3f, 100.0f));
        const std::vector<int16_t> samples = synth.Finish().Samples;
        const bool soundsAtStart =
            std::any_of(samples.begin(), samples.begin() + RATE / 10, [](int16_t s) { return s != 0; });
        EXPECT_EQ(soundsAtStart, loops);
    }
}

// Eight loud voices in unison reach the top of the range and keep the wave's shape: a sample that
// wrapped around would have the opposite sign of the single voice at that point.
TEST(AudioSynthTest, ALoudMixIsLimitedInsteadOfWrappingAround) {
    auto render = [](int voices) {
        Synth synth(0.2f, false, RATE);
        for (int voice = 0; voice < voices; ++voice) synth.Add(Plain(Waveform::SoftSquare, 0.0f, 0.2f, 50.0f, 1.0f));
        return synth.Finish().Samples;
    };
    const std::vector<int16_t> single = render(1), loud = render(8);
    const auto [low, high] = std::minmax_element(loud.begin(), loud.end());
    EXPECT_GT(*high, 30000);
    EXPECT_LT(*low, -30000);
    for (size_t i = 0; i < loud.size(); ++i) ASSERT_GE(single[i] * loud[i], 0) << "sample " << i;
}

TEST(AudioSynthTest, NoiseRendersTheSameEveryTime) {
    auto render = [] {
        Synth synth(0.1f, false, RATE);
        Note noise = Plain(Waveform::Noise, 0.0f, 0.1f, 1.0f);
        noise.Cutoff = 1000.0f;
        noise.EndCutoff = 3000.0f;
        return synth.Add(noise).Finish().Samples;
    };
    const std::vector<int16_t> first = render();
    EXPECT_EQ(first, render());
    EXPECT_GT(LargestStep(first), 0);
}

}  // namespace
