// Keeping and announcing requests.
#include "engine/audio/RecordingAudioDevice.h"

namespace Engine {

void RecordingAudioDevice::Record(const SoundRequest& request) {
    _requests.push_back(request);
    Requested.Invoke(request);
}

}  // namespace Engine
