#pragma once
// A fast 64-bit hash of plain data, a word at a time, for the caches that tell whether what is to be
// drawn is what was drawn before. Not for anything an adversary chooses: the caches compare what
// they can afford to, or say what a collision would cost.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Engine {

struct WordHash {
    static constexpr uint64_t Seed = 0xcbf29ce484222325ull;

    static uint64_t Mix(uint64_t hash, uint64_t word) {
        hash ^= word + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        hash ^= hash >> 31;
        return hash * 0xbf58476d1ce4e5b9ull;
    }
    static uint64_t Bytes(uint64_t hash, const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof(word));
            hash = Mix(hash, word);
        }
        uint64_t tail = size;
        std::memcpy(&tail, bytes, size);
        return Mix(hash, tail ^ (static_cast<uint64_t>(size) << 56));
    }
};

}  // namespace Engine
