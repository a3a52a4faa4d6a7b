#pragma once
// Sound through SDL's audio device, mixed by the engine's own Mixer. It opens the default output
// at construction, in floats at the clips' rate in stereo (SDL converts to whatever the hardware
// takes); when there is none (no sound card, SDL_AUDIODRIVER=dummy or none, a machine in CI) it
// stays closed and every request is silence: a missing device is never an error. SDL's audio
// thread pulls the mix through a callback; every request from the game takes the device's lock,
// so the mixer is never changed halfway through a block.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <cstdint>
#include <string>

namespace Engine {

class SdlAudio final : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return _device != 0; }

    bool NeedsSamples() const override { return IsOpen(); }
    void Load(const std::string& name, const SoundClip& clip) override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void StopMusic() override;
    void SetVolumes(float effects, float music) override;
    // Holds every voice, the music's too, where it is (a page whose tab is hidden), or lets
    // them go on; while held no effect starts and the output is silence.
    void Hold(bool held);

private:
    static void Pull(void* self, uint8_t* stream, int length);
    // Runs `change` on the mixer with the audio thread kept out.
    template <typename Change>
    void Locked(Change&& change);

    Mixer _mixer;
    uint32_t _device = 0;
};

}  // namespace Engine
