#pragma once
// The audio device of a traced scene run: every sound the game would play becomes a "sound" line,
// "kind" "effect" or "music" with the sound's "name", or "kind" "stop" when the music stops. What
// the settings mute or the rate limits hold back never reaches a device, so it is not traced
// either. It is the World's audio device while it lives.
#include "Simulation/Trace/TraceWriter.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace Simulation {

class SoundTrace {
public:
    explicit SoundTrace(TraceWriter& writer);
    ~SoundTrace();
    SoundTrace(const SoundTrace&) = delete;
    SoundTrace& operator=(const SoundTrace&) = delete;

private:
    void OnRequested(const Engine::SoundRequest& request);

    TraceWriter& _writer;
    Engine::RecordingAudioDevice _device;
};

}  // namespace Simulation
