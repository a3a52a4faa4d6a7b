#pragma once
// Sound in a browser page through Web Audio. The engine's Mixer renders on the page's thread,
// once a frame (Pump), enough to keep about QUEUED_SECONDS ahead of what is heard, and hands the
// blocks to an AudioWorklet, which plays them on the browser's audio thread; a browser without
// AudioWorklet gets a ScriptProcessorNode instead, fed from the same blocks. The context runs at
// the mixer's rate, so the browser resamples once, to the hardware's.
//
// A browser holds a page's audio until the person has done something on it: the context is made
// suspended and resumed on each touch's end, pointer, mouse button or key (Safari on an iPhone
// starts audio only on a touch's end; a refused try waits for the next event) until it runs.
// Nothing is mixed while it is suspended, and nothing while the tab is hidden (the frames stop),
// so the sound holds and goes on where it was. A browser without Web Audio plays silent.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <string>
#include <vector>

namespace Engine {

class BrowserAudio final : public AudioDevice {
public:
    static constexpr double QUEUED_SECONDS = 0.12;

    BrowserAudio();
    ~BrowserAudio() override;
    BrowserAudio(const BrowserAudio&) = delete;
    BrowserAudio& operator=(const BrowserAudio&) = delete;

    bool IsOpen() const { return _open; }
    // Whether the browser lets the page sound now (after the player's first gesture).
    bool IsRunning() const;

    bool NeedsSamples() const override { return _open; }
    void Load(const std::string& name, const SoundClip& clip) override { _mixer.Load(name, clip); }
    void PlayEffect(const std::string& name) override { _mixer.PlayEffect(name); }
    void PlayMusic(const std::string& name) override { _mixer.PlayMusic(name); }
    void StopMusic() override { _mixer.StopMusic(); }
    void SetVolumes(float effects, float music) override { _mixer.SetVolumes(effects, music); }
    // Holds every voice where it is (a hidden tab), or lets them go on.
    void Hold(bool held) { _mixer.Hold(held); }

    // Once a frame: mixes what the output needs next.
    void Pump();

private:
    Mixer _mixer;
    bool _open = false;
    std::vector<float> _block;
};

}  // namespace Engine
