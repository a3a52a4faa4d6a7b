#pragma once
// The typed publish/subscribe bus between subsystems that do not hold each other. Every record type
// T has its own static channel: the ordered list of its listeners and the last record raised on it.
// Channels come into being on first use and live for the whole run, across scene loads; every
// subscriber removes what it added when it is torn down.
//
// Delivery walks the list by position and reads its length before each step. So listeners run in
// the order they were added, one added during a delivery is called in that same delivery, one
// added twice is called twice, and removing a listener during a delivery shifts the later ones
// down, so the entry right after the removed one is skipped for that delivery. The bus catches
// nothing: a listener that throws ends the delivery and the error goes to the raiser.
#include "Services/Events/EventBusRegistry.h"
#include "Services/Events/EventListener.h"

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

    // Stores `state` as the channel's last record, shows it to the bus observer (if one is set),
    // then delivers it to the listeners.
    static void RaiseRegistrationInfo(T state) {
        Channel& channel = GetChannel();
        channel._currentInfoState = state;
        EventBusRegistry::NotifyObserver(state);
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

    static Channel& GetChannel() {
        static Channel channel;
        static const bool registered =
            (EventBusRegistry::Register([] { GetChannel() = Channel{}; }), true);
        (void)registered;
        return channel;
    }
};

} // namespace Services::Events
