#pragma once
// Base of everything that lives in a scene: game objects and their components. It carries an
// instance id unique for the run, a name, and the lifetime flag that handles observe.
#include "engine/core/Lifetime.h"

#include <cstdint>
#include <string>

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False from the moment the object is actually destroyed (end of frame after Destroy).
    bool IsAlive() const { return _lifetime.IsAlive(); }
    Lifetime::Watch Observe() const { return _lifetime.Observe(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    void EndLifetime() { _lifetime.End(); }

private:
    int32_t _instanceId;
    std::string _name;
    Lifetime _lifetime;
};

}  // namespace Engine
