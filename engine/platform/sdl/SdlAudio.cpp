// Opening the device, the callback that pulls the mix, and the requests under the device's lock.
#include "engine/platform/sdl/SdlAudio.h"

#include "engine/core/Debug.h"

#include <SDL.h>

namespace Engine {

namespace {
constexpr int BLOCK_FRAMES = 1024;  // frames per mixing block: ~23 ms at 44.1 kHz
}  // namespace

// Either failure leaves _device at 0, the state IsOpen tests.
SdlAudio::SdlAudio() : _mixer(SoundClip::DEFAULT_SAMPLE_RATE) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log("No sound: {0}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SoundClip::DEFAULT_SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = &SdlAudio::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The final 0 allows no format changes, so SDL converts for the hardware and Pull can count on
    // the requested floats and channels.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        Debug::Log("No sound: {0}", SDL_GetError());
        // Undone here because the destructor returns early when no device is open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // A device opens paused, so Pull first runs after this call.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (!IsOpen()) return;
    // Closing stops the callback before _mixer is destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL holds the device's lock around this callback, so it takes none itself.
void SdlAudio::Pull(void* self, uint8_t* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    // The length is in bytes: 8192 bytes of stereo floats / (4 * 2) = 1024 frames.
    const auto frames = static_cast<size_t>(length) / (sizeof(float) * Mixer::CHANNELS);
    audio._mixer.Render(reinterpret_cast<float*>(stream), frames);
}

template <typename Change>
void SdlAudio::Locked(Change&& change) {
    // With no device the change is dropped, not queued.
    if (!IsOpen()) return;
    SDL_LockAudioDevice(_device);
    change(_mixer);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::Load(const std::string& name, const SoundClip& clip) {
    // Capturing by reference works because Locked runs the change before returning.
    Locked([&](Mixer& mixer) { mixer.Load(name, clip); });
}

void SdlAudio::PlayEffect(const std::string& name) {
    Locked([&](Mixer& mixer) { mixer.PlayEffect(name); });
}

void SdlAudio::PlayMusic(const std::string& name) {
    Locked([&](Mixer& mixer) { mixer.PlayMusic(name); });
}

void SdlAudio::StopMusic() {
    Locked([](Mixer& mixer) { mixer.StopMusic(); });
}

void SdlAudio::SetVolumes(float effects, float music) {
    Locked([=](Mixer& mixer) { mixer.SetVolumes(effects, music); });
}

void SdlAudio::Hold(bool held) {
    Locked([=](Mixer& mixer) { mixer.Hold(held); });
}

}  // namespace Engine
