#pragma once
// A clip as the bytes of a WAV file (RIFF, PCM, mono, 16-bit little-endian): the one format every
// mixer loads from memory, so a backend hands it over and lets the mixer convert it to the
// device's own format.
#include "engine/audio/SoundClip.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class WavFile {
public:
    static constexpr size_t HEADER_SIZE = 44;

    static std::vector<uint8_t> Encode(const SoundClip& clip);
};

}  // namespace Engine
