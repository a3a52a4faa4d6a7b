// Instance ids and the lifetime flag shared by game objects and components.
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

namespace {
// Unique for the whole process, across Worlds and their threads; within one World ids rise in
// the order objects are made, which is all that orders by them relies on.
int32_t NextInstanceId() {
    static std::atomic<int32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}

Object::~Object() { _lifetime.End(); }

}  // namespace Engine
