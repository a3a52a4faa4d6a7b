#pragma once
// The typed publish/subscribe bus between subsystems that do not hold each other. Every record type
// T has its own channel in each World: the ordered list of its listeners and the last record raised
// on it. A channel comes into being on first use and lives as long as its World, across scene
// loads; every subscriber removes what it added when it is torn down. Each run (a test, a verify
// run, a second game in one process) starts with empty channels, and Worlds on two threads never
// share one. Finding the channel is an index into the World's slots: raising allocates nothing.
//
// Delivery walks the list by position and reads its length before each step. So listeners run in
// the order they were added, one added during a delivery is called in that same delivery, one
// added twice is called twice, and removing a listener during a delivery shifts the later ones
// down, so the entry right after the removed one is skipped for that delivery. The bus catches
// nothing: a listener that throws ends the delivery and the error goes to the raiser.
#include "Services/Events/EventBusObserver.h"
#include "Services/Events/EventListener.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace Services::Events {

template <typename T>
class EventBus {
public:
    // Appends `listener` (duplicates and empty entries allowed). With `instantNotify`, a present
    // listener is then called at once with the last record raised, if there was one.
    static void AddListener(EventListener<T> listener, bool instantNotify = false) {
        Channel& channel = GetChannel();
        channel._listeners.push_back(listener);
        if (instantNotify && listener && channel._currentInfoState) {
            const T state = *channel._currentInfoState;  // a raise inside the call may replace it
            listener(state);
        }
    }
    template <typename Owner, typename Handler>
    static void AddListener(Owner* owner, Handler handler, bool instantNotify = false) {
        AddListener(EventListener<T>(owner, handler), instantNotify);
    }

    // Removes the first listener equal to `listener`; does nothing when there is none.
    static void RemoveListener(const EventListener<T>& listener) {
        auto& listeners = GetChannel()._listeners;
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end()) listeners.erase(found);
    }
    template <typename Owner, typename Handler>
    static void RemoveListener(Owner* owner, Handler handler) {
        RemoveListener(EventListener<T>(owner, handler));
    }

    // Stores `state` as the channel's last record, shows it to the World's bus observer (if one is
    // set), then delivers it to the listeners.
    static void RaiseRegistrationInfo(T state) {
        Channel& channel = GetChannel();
        channel._currentInfoState = state;
        EventBusObserver::Notify(state);
        for (std::size_t i = 0; i < channel._listeners.size(); ++i) {
            const EventListener<T>& listener = channel._listeners[i];
            if (listener) listener(state);
        }
    }

    static std::size_t ListenerCount() { return GetChannel()._listeners.size(); }

private:
    struct Channel {
        std::vector<EventListener<T>> _listeners;
        std::optional<T> _currentInfoState;
    };

    // The current World's channel.
    static Channel& GetChannel() { return Engine::World::Current().Slots().Get<Channel>(); }
};

}  // namespace Services::Events
