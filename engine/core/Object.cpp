// Instance ids and the lifetime flag shared by game objects and components.
#include "engine/core/Object.h"

namespace Engine {

namespace {
int32_t NextInstanceId() {
    static int32_t next = 0;  // unique for the whole run, across Worlds
    return ++next;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()) {}

Object::~Object() { _lifetime.End(); }

} // namespace Engine
