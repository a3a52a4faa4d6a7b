// The engine's mixer: quiet sound passes through at its headroom, a pile of loud voices is held
// under the limiter's ceiling, effects beyond the voices are dropped, the music loops without a
// seam and fades in, out and across, and a held mixer is silent and loses nothing.
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Engine::Mixer;

constexpr int RATE = 1000;  // a low rate keeps the clips short and the arithmetic plain

// A clip holding `value` (of full scale) for `seconds`.
Engine::SoundClip Constant(float value, float seconds) {
    Engine::SoundClip clip;
    clip.SampleRate = RATE;
    clip.Samples.assign(static_cast<size_t>(seconds * RATE), static_cast<int16_t>(std::lround(value * 32767.0f)));
    return clip;
}

// The left channel of `seconds` rendered.
std::vector<float> Render(Mixer& mixer, float seconds) {
    std::vector<float> stereo(static_cast<size_t>(seconds * RATE) * Mixer::CHANNELS);
    mixer.Render(stereo.data(), stereo.size() / Mixer::CHANNELS);
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += Mixer::CHANNELS) left.push_back(stereo[i]);
    return left;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        mixer.Load("Quiet", Constant(0.25f, 1.0f));
        mixer.Load("Loud", Constant(0.9f, 1.0f));
        mixer.Load("Loop", Constant(0.5f, 0.1f));
        mixer.Load("Other", Constant(-0.5f, 0.1f));
    }
    Mixer mixer{RATE};
};

TEST_F(AudioMixerTest, AQuietEffectPassesAtItsHeadroomUnchanged) {
    mixer.PlayEffect("Quiet");
    const std::vector<float> out = Render(mixer, 0.5f);
    EXPECT_NEAR(out.front(), 0.25f * Mixer::HEADROOM, 1e-3f);
    EXPECT_NEAR(out.back(), 0.25f * Mixer::HEADROOM, 1e-3f);
}

TEST_F(AudioMixerTest, EveryVoiceAtOnceStaysUnderTheCeilingAndComesBackAfter) {
    for (int i = 0; i < Mixer::EFFECT_VOICES + 4; ++i) mixer.PlayEffect("Loud");
    EXPECT_EQ(mixer.EffectsPlaying(), Mixer::EFFECT_VOICES) << "the voices beyond are dropped";
    EXPECT_LE(Peak(Render(mixer, 1.0f)), Engine::Limiter::CEILING + 1e-6f);
    mixer.PlayEffect("Quiet");
    const std::vector<float> after = Render(mixer, 1.0f);
    EXPECT_NEAR(after.back(), 0.25f * Mixer::HEADROOM, 1e-3f) << "the gain is back once the pile is over";
}

TEST_F(AudioMixerTest, MusicLoopsWithoutASeamAndFadesInAndOut) {
    mixer.PlayMusic("Loop");
    const std::vector<float> start = Render(mixer, 1.0f);
    EXPECT_LT(start.front(), 0.01f) << "it fades in";
    EXPECT_NEAR(start.back(), 0.5f * Mixer::HEADROOM, 1e-3f) << "looped ten times, as loud as ever";
    mixer.StopMusic();
    Render(mixer, Mixer::MUSIC_FADE_OUT_SECONDS + 0.01f);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_EQ(Peak(Render(mixer, 0.1f)), 0.0f);
}

TEST_F(AudioMixerTest, NewMusicFadesInWhileTheOldFadesOut) {
    mixer.PlayMusic("Loop");
    Render(mixer, 1.0f);
    mixer.PlayMusic("Other");
    const std::vector<float> across = Render(mixer, 1.0f);
    EXPECT_NEAR(across.front(), 0.5f * Mixer::HEADROOM, 0.01f) << "no cut";
    EXPECT_NEAR(across.back(), -0.5f * Mixer::HEADROOM, 1e-3f);
}

TEST_F(AudioMixerTest, AHeldMixerIsSilentStartsNoEffectAndGoesOnWhereItWas) {
    mixer.PlayMusic("Loop");
    Render(mixer, 1.0f);
    mixer.Hold(true);
    mixer.PlayEffect("Quiet");
    EXPECT_EQ(mixer.EffectsPlaying(), 0);
    EXPECT_EQ(Peak(Render(mixer, 0.5f)), 0.0f);
    mixer.Hold(false);
    EXPECT_NEAR(Render(mixer, 0.01f).front(), 0.5f * Mixer::HEADROOM, 1e-3f);
}

}  // namespace
