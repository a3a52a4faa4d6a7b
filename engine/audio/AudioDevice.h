#pragma once
// Where the sounds the game asks for go: a backend that plays them (the SDL mixer), or one that
// only records what would play (headless runs and tests). The AudioSystem decides what reaches it
// (settings, rate limits), so a backend plays every request it gets.
#include "engine/audio/SoundClip.h"

#include <string>

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Whether the device plays samples, so that every sound must be rendered and loaded into it
    // before use; a recording device does not, and sounds are never rendered for it.
    virtual bool NeedsSamples() const = 0;
    virtual void Load(const std::string& name, const SoundClip& clip) = 0;

    virtual void PlayEffect(const std::string& name) = 0;
    // Loops the named sound as music until stopped or replaced by another.
    virtual void PlayMusic(const std::string& name) = 0;
    virtual void StopMusic() = 0;
    // Levels in 0..1.
    virtual void SetVolumes(float effects, float music) = 0;
};

}  // namespace Engine
