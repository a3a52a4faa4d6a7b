// Forwarding to the current World.
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

// Looks up the current World on each call and keeps no state here, so this class carries neither
// volumes nor music over from one World to another.
void Audio::PlayEffect(const std::string& name) { World::Current().GetAudio().PlayEffect(name); }
void Audio::PlayMusic(const std::string& name) { World::Current().GetAudio().PlayMusic(name); }
void Audio::StopMusic() { World::Current().GetAudio().StopMusic(); }
void Audio::SetEffectsVolume(float volume) { World::Current().GetAudio().SetEffectsVolume(volume); }
void Audio::SetMusicVolume(float volume) { World::Current().GetAudio().SetMusicVolume(volume); }

}  // namespace Engine
