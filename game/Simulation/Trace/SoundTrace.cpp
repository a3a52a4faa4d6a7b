// Sound requests as trace lines.
#include "Simulation/Trace/SoundTrace.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Simulation {

SoundTrace::SoundTrace(TraceWriter& writer) : _writer(writer) {
    _device.Requested.Add(this, &SoundTrace::OnRequested);
    Engine::World::Current().GetAudio().SetDevice(&_device);
}

// The music stopping because the run ends is no sound of the game's: it is not traced.
SoundTrace::~SoundTrace() {
    _device.Requested.RemoveAllOf(this);
    Engine::AudioSystem& audio = Engine::World::Current().GetAudio();
    if (audio.Device() == &_device) audio.SetDevice(nullptr);
}

void SoundTrace::OnRequested(const Engine::SoundRequest& request) {
    switch (request.What) {
    case Engine::SoundRequest::Kind::Effect:
        _writer.Write("sound", {{"kind", "effect"}, {"name", request.Name}});
        break;
    case Engine::SoundRequest::Kind::Music: _writer.Write("sound", {{"kind", "music"}, {"name", request.Name}}); break;
    case Engine::SoundRequest::Kind::StopMusic: _writer.Write("sound", {{"kind", "stop"}}); break;
    }
}

}  // namespace Simulation
