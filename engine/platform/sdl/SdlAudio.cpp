// Opening the mixer, loading clips as in-memory WAV files and the two kinds of playback.
#include "engine/platform/sdl/SdlAudio.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace Engine {

namespace {

constexpr int MUSIC_CHANNEL = 0;  // reserved: effects never take it
constexpr int CHUNK_SIZE = 1024;  // samples per mixing block: ~23 ms at 44.1 kHz
constexpr int MUSIC_FADE_IN_MS = 400;
constexpr int MUSIC_FADE_OUT_MS = 300;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log("No sound: {0}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(SoundClip::DEFAULT_SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_SIZE) != 0) {
        Debug::Log("No sound: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    Mix_ReserveChannels(1);
    _open = true;
}

SdlAudio::~SdlAudio() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Load(const std::string& name, const SoundClip& clip) {
    if (!_open) return;
    const std::vector<uint8_t> wav = WavFile::Encode(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Debug::LogWarning("Sound {0} not loaded: {1}", name, Mix_GetError());
        return;
    }
    if (Mix_Chunk* previous = Chunk(name)) {
        Mix_HaltChannel(-1);
        Mix_FreeChunk(previous);
    }
    _chunks[name] = chunk;
}

// With every effect channel busy the effect is dropped: the ones playing are the same texture.
// While held there is no one to hear it.
void SdlAudio::PlayEffect(const std::string& name) {
    if (_held) return;
    if (Mix_Chunk* chunk = Chunk(name)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::PlayMusic(const std::string& name) {
    Mix_Chunk* chunk = Chunk(name);
    if (!chunk) return;
    Mix_HaltChannel(MUSIC_CHANNEL);
    Mix_FadeInChannel(MUSIC_CHANNEL, chunk, -1, MUSIC_FADE_IN_MS);
    if (_held) Mix_Pause(MUSIC_CHANNEL);  // it starts when the player comes back
}

void SdlAudio::StopMusic() {
    if (_open) Mix_FadeOutChannel(MUSIC_CHANNEL, MUSIC_FADE_OUT_MS);
}

void SdlAudio::SetVolumes(float effects, float music) {
    if (!_open) return;
    Mix_Volume(-1, MixerVolume(effects));
    Mix_Volume(MUSIC_CHANNEL, MixerVolume(music));
}

void SdlAudio::Hold(bool held) {
    if (!_open || held == _held) return;
    _held = held;
    if (held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name) const {
    const auto found = _chunks.find(name);
    return found == _chunks.end() ? nullptr : found->second;
}

}  // namespace Engine
