// The 44-byte canonical header followed by the samples.
#include "engine/audio/WavFile.h"

namespace Engine {

namespace {

void Put(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> WavFile::Encode(const SoundClip& clip) {
    constexpr uint32_t CHANNELS = 1;
    constexpr uint32_t BYTES_PER_SAMPLE = 2;
    const auto dataSize = static_cast<uint32_t>(clip.Samples.size() * BYTES_PER_SAMPLE);
    const auto rate = static_cast<uint32_t>(clip.SampleRate);
    std::vector<uint8_t> bytes;
    bytes.reserve(HEADER_SIZE + dataSize);
    PutTag(bytes, "RIFF");
    Put(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put(bytes, 16, 4);  // size of the format block
    Put(bytes, 1, 2);   // PCM
    Put(bytes, CHANNELS, 2);
    Put(bytes, rate, 4);
    Put(bytes, rate * CHANNELS * BYTES_PER_SAMPLE, 4);  // bytes per second
    Put(bytes, CHANNELS * BYTES_PER_SAMPLE, 2);         // bytes per frame
    Put(bytes, 8 * BYTES_PER_SAMPLE, 2);                // bits per sample
    PutTag(bytes, "data");
    Put(bytes, dataSize, 4);
    for (int16_t sample : clip.Samples) Put(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

}  // namespace Engine
