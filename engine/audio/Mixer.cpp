// Loading clips at the mixer's rate, the voices and the render loop.
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The clip as floats at `rate`, by linear interpolation between its samples.
std::vector<float> Resampled(const SoundClip& clip, int rate) {
    std::vector<float> samples;
    if (clip.Samples.empty() || clip.SampleRate <= 0 || rate <= 0) return samples;
    // Source samples per output sample. A clip of 1000 samples at 22050 Hz, mixed at 44100, gives
    // a step of 0.5 and 2000 samples; output 3 reads position 1.5, halfway between samples 1 and
    // 2.
    const double step = static_cast<double>(clip.SampleRate) / rate;
    const auto length = static_cast<size_t>(std::floor(static_cast<double>(clip.Samples.size()) / step));
    samples.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto index = static_cast<size_t>(at);
        // After the last sample comes the first, so looped music has no jump at the seam.
        const float next = index + 1 < clip.Samples.size() ? clip.Samples[index + 1] : clip.Samples.front();
        const float share = static_cast<float>(at - static_cast<double>(index));
        samples.push_back((clip.Samples[index] * (1.0f - share) + next * share) / 32768.0f);
    }
    return samples;
}

}  // namespace

Mixer::Mixer(int sampleRate) : _sampleRate(sampleRate), _limiter(sampleRate) {}

void Mixer::Load(const std::string& name, const SoundClip& clip) {
    // Voices point at the vector stored in the map, and the assignment below refills that same
    // vector. Voices on it are freed first, or a Position could lie past the end of a shorter
    // clip.
    if (const std::vector<float>* previous = Find(name)) {
        for (Voice& voice : _effects)
            if (voice.Clip == previous) voice = {};
        if (_music.Clip == previous) _music = {};
        if (_fadingMusic.Clip == previous) _fadingMusic = {};
    }
    _clips[name] = Resampled(clip, _sampleRate);
}

void Mixer::PlayEffect(const std::string& name) {
    if (_held) return;
    const std::vector<float>* clip = Find(name);
    // Empty clips never get a voice: Render reads a sample before checking the length, and
    // NextMusicSample takes a remainder by it.
    if (!clip || clip->empty()) return;
    const auto free = std::find_if(_effects.begin(), _effects.end(), [](const Voice& v) { return !v.Clip; });
    if (free != _effects.end()) *free = {clip, 0};
}

void Mixer::PlayMusic(const std::string& name) {
    const std::vector<float>* clip = Find(name);
    if (!clip || clip->empty()) return;
    if (_music.Clip) {
        // The copy keeps its current Fade, so music caught halfway in fades out from 0.5 in half
        // the usual time. There is one outgoing slot, so music still fading there is replaced.
        _fadingMusic = _music;
        FadeOut(_fadingMusic, _sampleRate);
    }
    _music.Clip = clip;
    _music.Position = 0;
    _music.Fade = 0.0f;
    _music.FadeStep = 1.0f / (MUSIC_FADE_IN_SECONDS * static_cast<float>(_sampleRate));
}

void Mixer::StopMusic() {
    // The voice keeps its clip until the fade ends, so IsMusicPlaying stays true meanwhile.
    if (_music.Clip) FadeOut(_music, _sampleRate);
}

void Mixer::FadeOut(MusicVoice& music, int sampleRate) {
    // At 48000 Hz, 0.3 seconds is 14400 frames, so each frame takes 1/14400 off the level.
    music.FadeStep = -1.0f / (MUSIC_FADE_OUT_SECONDS * static_cast<float>(sampleRate));
}

void Mixer::SetVolumes(float effects, float music) {
    _effectsVolume = std::clamp(effects, 0.0f, 1.0f);
    _musicVolume = std::clamp(music, 0.0f, 1.0f);
}

void Mixer::Hold(bool held) { _held = held; }

int Mixer::EffectsPlaying() const {
    return static_cast<int>(std::count_if(_effects.begin(), _effects.end(), [](const Voice& v) { return v.Clip; }));
}

void Mixer::Render(float* out, size_t frames) {
    // Cleared before the held check, so a held mixer still hands back silence rather than whatever
    // the buffer contained.
    std::fill(out, out + frames * CHANNELS, 0.0f);
    if (_held) return;
    const float effectsGain = _effectsVolume * HEADROOM;
    for (size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (Voice& voice : _effects) {
            if (!voice.Clip) continue;
            sum += (*voice.Clip)[voice.Position] * effectsGain;
            // Freed on reaching the end, which keeps Position inside the clip for the next read.
            if (++voice.Position >= voice.Clip->size()) voice = {};
        }
        for (MusicVoice* music : {&_music, &_fadingMusic})
            if (music->Clip) sum += NextMusicSample(*music) * _musicVolume * HEADROOM;
        // The sum may pass full scale here: two effects at peak and full volume give 1.6, which
        // the limiter scales by 0.5625 to reach 0.9.
        for (int c = 0; c < CHANNELS; ++c) out[frame * CHANNELS + static_cast<size_t>(c)] = sum;
    }
    _limiter.Process(out, frames, CHANNELS);
}

// The loop wraps sample-exactly; a fade out that reaches silence frees the voice.
float Mixer::NextMusicSample(MusicVoice& music) {
    const float sample = (*music.Clip)[music.Position] * music.Fade;
    music.Position = (music.Position + 1) % music.Clip->size();
    music.Fade = std::clamp(music.Fade + music.FadeStep, 0.0f, 1.0f);
    // The sample was taken above because this reset clears the clip and position. Testing the
    // step's sign limits the reset to voices fading out.
    if (music.FadeStep < 0.0f && music.Fade <= 0.0f) music = {};
    return sample;
}

const std::vector<float>* Mixer::Find(const std::string& name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second;
}

}  // namespace Engine
