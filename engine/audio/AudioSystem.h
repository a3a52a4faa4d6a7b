#pragma once
// The World's sound: the game defines each sound once by name (how to render it, how often it may
// play), then asks for effects and music by name. It keeps the volumes and the current music, and
// hands to the attached device only what should be heard:
//   - an effect plays at most once per its minimum interval (application clock), so a burst of
//     the same event (a big battle's landings) becomes a steady texture instead of noise;
//   - nothing plays at volume 0, and music asked for while muted starts when it is turned up;
//   - asking for the music already playing changes nothing, so a scene that restarts keeps it.
// Without a device everything is silence, never an error. Sounds are rendered only for a device
// that plays samples, when it is attached (or when a sound is defined after it).
#include "engine/audio/SoundClip.h"

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct Clock;
class AudioDevice;

struct SoundDefinition {
    std::function<SoundClip()> Render;
    float MinInterval = 0.0f;  // seconds between two plays of the effect
};

class AudioSystem {
public:
    explicit AudioSystem(const Clock& clock) : _clock(clock) {}

    // Defines or replaces the sound `name`.
    void AddSound(const std::string& name, SoundDefinition definition);
    bool HasSound(const std::string& name) const { return _sounds.contains(name); }

    // Attaches a device (null detaches): renders and loads every sound for a device that plays
    // samples, sets its volumes and starts the current music.
    void SetDevice(AudioDevice* device);
    AudioDevice* Device() const { return _device; }
    // Attaches a device as SetDevice does, but renders none of the sounds yet: each LoadNextSound
    // renders and loads one, in the order they were defined, so a frame loop that may not stall
    // (a browser page's) spreads the work over frames. Until a sound is loaded it plays as silence;
    // music asked for before its clip is loaded starts once it is.
    void SetDeviceLoadingGradually(AudioDevice* device);
    // Renders and loads the next sound still waiting; false when none waits.
    bool LoadNextSound();

    // Without a device this returns at once: a headless run pays nothing for its effects.
    void PlayEffect(const std::string& name);
    void PlayMusic(const std::string& name);
    void StopMusic();
    // The music asked for (it sounds only while the music volume is above 0); empty for none.
    const std::string& Music() const { return _music; }

    // Levels in 0..1 (values outside are clamped); both start at 1.
    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    float EffectsVolume() const { return _effectsVolume; }
    float MusicVolume() const { return _musicVolume; }

private:
    struct Sound {
        SoundDefinition Definition;
        double NextAllowed = 0.0;
    };

    void Detach();
    // The volumes and the current music on the device just attached.
    void Start();
    // The sound, or null after one warning per unknown name.
    Sound* Find(const std::string& name);
    void Load(const std::string& name, const Sound& sound);
    bool IsMusicAudible() const { return !_music.empty() && _musicVolume > 0.0f; }

    const Clock& _clock;
    AudioDevice* _device = nullptr;
    std::unordered_map<std::string, Sound> _sounds;
    std::set<std::string> _warnedNames;
    std::vector<std::string> _definitionOrder;
    std::vector<std::string> _waiting;  // for a device attached to load gradually
    bool _loadingGradually = false;
    std::string _music;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
};

}  // namespace Engine
