// What reaches the device: the settings, the per-effect rate limits and the current music.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace Engine {

namespace {
// The clock is a sum of frame steps; a play due exactly one interval later must not be dropped
// for a rounding error.
constexpr double CLOCK_TOLERANCE = 1e-6;
}  // namespace

void AudioSystem::AddSound(const std::string& name, SoundDefinition definition) {
    // The name must be looked up before the operator[] below inserts it. A redefined sound keeps
    // its first place in the order, so gradual loading meets each name once.
    if (!_sounds.contains(name)) _definitionOrder.push_back(name);
    Sound& sound = _sounds[name];
    sound.Definition = std::move(definition);
    if (!_device || !_device->NeedsSamples()) return;
    // A sound redefined while still queued isn't queued twice: LoadNextSound looks the definition
    // up by name, so it renders the newest one.
    if (!_loadingGradually) Load(name, sound);
    else if (std::find(_waiting.begin(), _waiting.end(), name) == _waiting.end()) _waiting.push_back(name);
}

void AudioSystem::SetDevice(AudioDevice* device) {
    Detach();
    _device = device;
    if (!_device) return;
    if (_device->NeedsSamples())
        for (const auto& [name, sound] : _sounds) Load(name, sound);
    Start();
}

void AudioSystem::SetDeviceLoadingGradually(AudioDevice* device) {
    Detach();
    _device = device;
    if (!_device) return;
    _loadingGradually = true;
    if (_device->NeedsSamples()) _waiting = _definitionOrder;
    // This may ask for music whose clip is still queued; LoadNextSound repeats the request once
    // that clip is in.
    Start();
}

void AudioSystem::Detach() {
    if (_device && IsMusicAudible()) _device->StopMusic();
    _device = nullptr;
    _loadingGradually = false;
    _waiting.clear();
}

void AudioSystem::Start() {
    _device->SetVolumes(_effectsVolume, _musicVolume);
    if (IsMusicAudible()) _device->PlayMusic(_music);
}

bool AudioSystem::LoadNextSound() {
    if (!_device || _waiting.empty()) return false;
    // Copied, because the erase below destroys the string at the front.
    const std::string name = _waiting.front();
    _waiting.erase(_waiting.begin());
    Load(name, _sounds.at(name));
    if (name == _music && IsMusicAudible()) _device->PlayMusic(_music);
    return true;
}

void AudioSystem::Load(const std::string& name, const Sound& sound) {
    if (sound.Definition.Render) _device->Load(name, sound.Definition.Render());
}

void AudioSystem::PlayEffect(const std::string& name) {
    if (!_device || _effectsVolume <= 0.0f) return;
    Sound* sound = Find(name);
    if (!sound) return;
    const double now = _clock.unscaledSeconds;
    // With a MinInterval of 0.25, a play at 2.0 sets NextAllowed to 2.25: a request at 2.2 is
    // dropped, one at 2.2499995 passes through the tolerance. Dropped requests don't push the time
    // back, and muted ones return before touching it.
    if (now + CLOCK_TOLERANCE < sound->NextAllowed) return;
    sound->NextAllowed = now + sound->Definition.MinInterval;
    _device->PlayEffect(name);
}

void AudioSystem::PlayMusic(const std::string& name) {
    // An unknown name leaves the current music playing.
    if (name == _music || !Find(name)) return;
    // Kept even with no device or while muted, so that Start or SetMusicVolume can begin it later.
    _music = name;
    if (_device && IsMusicAudible()) _device->PlayMusic(_music);
}

void AudioSystem::StopMusic() {
    // Read before the clear, since music with an empty name never counts as audible.
    const bool wasAudible = IsMusicAudible();
    _music.clear();
    if (_device && wasAudible) _device->StopMusic();
}

void AudioSystem::SetEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) _device->SetVolumes(_effectsVolume, _musicVolume);
}

void AudioSystem::SetMusicVolume(float volume) {
    const bool wasAudible = IsMusicAudible();
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!_device) return;
    _device->SetVolumes(_effectsVolume, _musicVolume);
    // Only crossing zero starts or stops the music: 0.5 to 0.8 just sends the levels, 0.5 to 0
    // also stops it, and 0 to 0.3 requests it again.
    if (wasAudible && !IsMusicAudible()) _device->StopMusic();
    if (!wasAudible && IsMusicAudible()) _device->PlayMusic(_music);
}

AudioSystem::Sound* AudioSystem::Find(const std::string& name) {
    const auto found = _sounds.find(name);
    // The pointer stays valid as sounds are added, because an unordered_map doesn't move its
    // elements when it grows.
    if (found != _sounds.end()) return &found->second;
    if (_warnedNames.insert(name).second) Debug::LogWarning("No sound is named {0}", name);
    return nullptr;
}

}  // namespace Engine
