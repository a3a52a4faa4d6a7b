#pragma once
// The game's own mixer: what a sound device plays, rendered on demand into interleaved stereo
// floats. Effects play on a fixed number of voices (with all of them busy a new effect is dropped:
// the ones playing are the same texture), the music loops on a voice of its own, sample-exact,
// fading in when it starts and out when it stops; new music fades in while the old one fades out. Every voice is scaled by its volume and by a
// little headroom, and the sum goes through a limiter, so the output never reaches full scale
// however busy the moment.
//
// It is plain code with no device of its own: the SDL backend calls Render from its audio
// callback (under the device's lock), and a test renders a run's sounds offline through the
// very same steps.
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundClip.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Mixer {
public:
    static constexpr int CHANNELS = 2;
    static constexpr int EFFECT_VOICES = 16;
    static constexpr float HEADROOM = 0.8f;  // every voice's share before the limiter
    static constexpr float MUSIC_FADE_IN_SECONDS = 0.4f;
    static constexpr float MUSIC_FADE_OUT_SECONDS = 0.3f;

    explicit Mixer(int sampleRate);

    int SampleRate() const { return _sampleRate; }

    // Keeps the clip as `name`, at the mixer's rate; a clip loaded again replaces the old one
    // (a voice playing the old one stops).
    void Load(const std::string& name, const SoundClip& clip);
    void PlayEffect(const std::string& name);
    // Loops the named clip as music, fading in; the music playing before fades out under it.
    void PlayMusic(const std::string& name);
    void StopMusic();
    // Levels in 0..1.
    void SetVolumes(float effects, float music);
    // While held every voice stays where it is and the output is silence.
    void Hold(bool held);

    // Writes `frames` stereo frames to `out` (CHANNELS floats a frame).
    void Render(float* out, size_t frames);

    int EffectsPlaying() const;
    bool IsMusicPlaying() const { return _music.Clip != nullptr; }

private:
    struct Voice {
        const std::vector<float>* Clip = nullptr;  // null: the voice is free
        size_t Position = 0;
    };
    struct MusicVoice : Voice {
        float Fade = 0.0f;  // 0..1, the music's own envelope
        float FadeStep = 0.0f;  // per frame: positive fading in, negative fading out
    };

    const std::vector<float>* Find(const std::string& name) const;
    static float NextMusicSample(MusicVoice& music);
    static void FadeOut(MusicVoice& music, int sampleRate);

    int _sampleRate;
    std::unordered_map<std::string, std::vector<float>> _clips;
    std::array<Voice, EFFECT_VOICES> _effects{};
    MusicVoice _music;
    MusicVoice _fadingMusic;  // the music before, on its way out
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
    bool _held = false;
    Limiter _limiter;
};

}  // namespace Engine
