#pragma once
// What every tween handle can do, shared by Tween and Sequence. A handle is a small value
// (engine, slot, generation): copies name the same tween, and a handle whose tween has finished,
// been killed or been recycled for another tween simply reads as inactive and ignores calls —
// also after its World is gone. Setters return a copy of the handle for chaining.
#include "engine/tween/TweenEngine.h"

#include <functional>
#include <utility>

namespace Engine {

template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenEngine& engine, TweenId id) : _engine(&engine), _engineAlive(engine.Observe()), _id(id) {}

    // Playing or waiting for its delay; false once finished, killed or dropped.
    bool IsActive() const { return LiveEngine() && LiveEngine()->IsActive(_id); }
    void Kill(bool complete = false) const {
        if (auto* e = LiveEngine()) e->Kill(_id, complete);
    }
    void Complete() const {
        if (auto* e = LiveEngine()) e->Complete(_id);
    }

    Self SetDelay(float seconds) const { return Apply(&TweenEngine::SetDelay, seconds); }
    // Run on the application clock instead of the game clock (plays on through a pause).
    Self SetUpdateUnscaled(bool unscaled = true) const { return Apply(&TweenEngine::SetUnscaled, unscaled); }
    // Drop the tween quietly once `target` is destroyed.
    Self SetLink(const Object& target) const { return Apply(&TweenEngine::SetLink, target); }
    Self OnComplete(std::function<void()> callback) const {
        return Apply(&TweenEngine::SetOnComplete, std::move(callback));
    }

    TweenId Id() const { return _id; }

protected:
    TweenEngine* LiveEngine() const { return _engineAlive.IsAlive() ? _engine : nullptr; }

    template <typename Setter, typename Value>
    Self Apply(Setter setter, Value&& value) const {
        if (auto* e = LiveEngine()) (e->*setter)(_id, std::forward<Value>(value));
        return static_cast<const Self&>(*this);
    }

private:
    TweenEngine* _engine = nullptr;
    Lifetime::Watch _engineAlive;
    TweenId _id;
};

}  // namespace Engine
