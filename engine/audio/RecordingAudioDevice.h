#pragma once
// The audio device of headless runs and tests: it plays nothing and keeps what would have played,
// in order, announcing each request as it comes (a scenario run writes them as trace lines).
#include "engine/audio/AudioDevice.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace Engine {

struct SoundRequest {
    enum class Kind { Effect, Music, StopMusic };

    Kind What = Kind::Effect;
    std::string Name;  // empty for StopMusic

    bool operator==(const SoundRequest&) const = default;
};

class RecordingAudioDevice final : public AudioDevice {
public:
    Signal<const SoundRequest&> Requested;

    const std::vector<SoundRequest>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

    bool NeedsSamples() const override { return false; }
    void Load(const std::string&, const SoundClip&) override {}
    void PlayEffect(const std::string& name) override { Record({SoundRequest::Kind::Effect, name}); }
    void PlayMusic(const std::string& name) override { Record({SoundRequest::Kind::Music, name}); }
    void StopMusic() override { Record({SoundRequest::Kind::StopMusic, {}}); }
    void SetVolumes(float, float) override {}

private:
    void Record(const SoundRequest& request);

    std::vector<SoundRequest> _requests;
};

}  // namespace Engine
