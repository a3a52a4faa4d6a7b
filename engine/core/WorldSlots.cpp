// Index handout and the ordered teardown of a World's slots.
#include "engine/core/WorldSlots.h"

#include <atomic>

namespace Engine {

std::size_t WorldSlots::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void WorldSlots::Make(std::size_t index, std::unique_ptr<Slot> slot) {
    if (index >= _slots.size()) _slots.resize(index + 1);
    _slots[index] = std::move(slot);
    _made.push_back(index);
}

WorldSlots::~WorldSlots() {
    for (auto index = _made.rbegin(); index != _made.rend(); ++index) _slots[*index].reset();
}

}  // namespace Engine
