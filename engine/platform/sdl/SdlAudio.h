#pragma once
// Sound through SDL2_mixer. It opens the default output at construction; when there is none (no
// sound card, SDL_AUDIODRIVER=dummy or none, a machine in CI) it stays closed and every request
// is silence: a missing device is never an error. Effects play on the mixer's channels; music
// loops on a channel of its own, as a sample-exact chunk loop, so it never has a gap.
#include "engine/audio/AudioDevice.h"

#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace Engine {

class SdlAudio final : public AudioDevice {
public:
    static constexpr int EFFECT_CHANNELS = 16;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return _open; }

    bool NeedsSamples() const override { return _open; }
    void Load(const std::string& name, const SoundClip& clip) override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void StopMusic() override;
    void SetVolumes(float effects, float music) override;
    // Holds every channel, the music's too, where it is (a page whose tab is hidden), or lets
    // them go on; while held no effect starts and new music waits.
    void Hold(bool held);

private:
    Mix_Chunk* Chunk(const std::string& name) const;

    bool _open = false;
    bool _held = false;
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
};

}  // namespace Engine
