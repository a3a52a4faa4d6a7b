#pragma once
// One listener of an event-bus channel: a member handler bound to its owner. Two listeners made
// for the same owner and handler compare equal, so a subscriber removes its listener by building
// it again instead of keeping the one it added.
//
//   EventBus<StartGameEvent>::AddListener(this, &GameViewController::OnStartGameHandler);
//   EventBus<StartGameEvent>::RemoveListener(this, &GameViewController::OnStartGameHandler);
//
// When the owner is a scene object the listener also watches its lifetime and counts as absent
// once that object is destroyed, so a channel never calls into a freed object.
#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Services::Events {

template <typename T>
class EventListener {
public:
    // An empty entry: allowed in a channel, skipped by delivery.
    EventListener() = default;

    template <typename Owner, typename Handler>
    requires std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler, Owner*, const T&> EventListener(
        Owner* owner, Handler handler)
        : _owner(owner),
          _handlerKey(KeyOf(handler)),
          _ownerWatch(WatchOf(owner)),
          _watchesOwner(std::is_base_of_v<Engine::Object, Owner>),
          _call(std::make_shared<const Call>([owner, handler](const T& record) { (owner->*handler)(record); })) {}

    // Present: it has a handler and its owner (when a scene object) still exists.
    explicit operator bool() const { return _call && (!_watchesOwner || _ownerWatch.IsAlive()); }

    bool operator==(const EventListener& other) const {
        return _owner == other._owner && _handlerKey == other._handlerKey;
    }

    // Calls the handler through a shared copy, so the handler may remove this very listener from
    // its channel (and so destroy the entry) while it runs.
    void operator()(const T& record) const {
        auto call = _call;
        (*call)(record);
    }

private:
    using Call = std::function<void(const T&)>;
    // Member-function pointers compare only within one type; their bytes compare across types.
    using HandlerKey = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename Handler>
    static HandlerKey KeyOf(Handler handler) {
        static_assert(sizeof(Handler) <= sizeof(HandlerKey));
        HandlerKey key{};
        std::memcpy(key.data(), &handler, sizeof(Handler));
        return key;
    }
    template <typename Owner>
    static Engine::Lifetime::Watch WatchOf(Owner* owner) {
        if constexpr (std::is_base_of_v<Engine::Object, Owner>)
            return owner->Observe();
        else
            return {};
    }

    const void* _owner = nullptr;
    HandlerKey _handlerKey{};
    Engine::Lifetime::Watch _ownerWatch;
    bool _watchesOwner = false;
    std::shared_ptr<const Call> _call;
};

}  // namespace Services::Events
