#pragma once
// A shared "still alive" flag. Scene objects own one; plain objects that start tasks may own one
// too. Handles (Ref, task owners, signal subscriptions) keep a copy and read it before touching
// their target, so nothing dereferences an object after it is gone.
#include <memory>

namespace Engine {

class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<bool>(true)) {}

    bool IsAlive() const { return _alive && *_alive; }
    void End() {
        if (_alive) *_alive = false;
    }
    // A fresh flag for an owner that is reused (a pooled object, a level driver restarted); the
    // second form takes the flag's block from `allocator` (a recycling pool's, for owners renewed
    // during play).
    void Renew() { _alive = std::make_shared<bool>(true); }
    template <typename Allocator>
    void Renew(const Allocator& allocator) {
        _alive = std::allocate_shared<bool>(allocator, true);
    }
    // Some handle still shares the flag (so ending it would tell someone).
    bool IsObserved() const { return _alive.use_count() > 1; }

    // Observers share the flag but never end it.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}
        bool IsAlive() const { return _flag && *_flag; }
        bool operator==(const Watch& other) const { return _flag == other._flag; }

    private:
        std::shared_ptr<const bool> _flag;
    };
    Watch Observe() const { return Watch(_alive); }

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace Engine
