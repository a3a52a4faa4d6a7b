#pragma once
// A growable array whose elements never move: they live in chunks of a fixed power-of-two size,
// so a reference to one survives growth (as with a deque) while finding one by index is a shift
// and a mask. Made for pools stepped every frame, whose records are reached by index many times
// a frame and must stay put while callbacks add more.
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

template <typename T, size_t ChunkBits = 6>
class StableArray {
public:
    static constexpr size_t CHUNK = size_t{1} << ChunkBits;

    T& operator[](size_t index) { return _chunks[index >> ChunkBits][index & (CHUNK - 1)]; }
    const T& operator[](size_t index) const { return _chunks[index >> ChunkBits][index & (CHUNK - 1)]; }

    size_t size() const { return _size; }

    // Adds a default-made element at the end; elements of a chunk are made with the chunk.
    T& emplace_back() {
        if (_size == _chunks.size() * CHUNK) _chunks.push_back(std::make_unique<T[]>(CHUNK));
        return (*this)[_size++];
    }

private:
    std::vector<std::unique_ptr<T[]>> _chunks;
    size_t _size = 0;
};

}  // namespace Engine
