#pragma once
// The game's view of sound: effects and music by name and the two volumes, forwarded to the
// current World's AudioSystem.
#include <string>

namespace Engine {

class Audio {
public:
    static void PlayEffect(const std::string& name);
    static void PlayMusic(const std::string& name);
    static void StopMusic();
    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);
};

}  // namespace Engine
