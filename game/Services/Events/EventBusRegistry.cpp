// The list of known event-bus channels, for resetting them between tests, and the bus observer.
#include "Services/Events/EventBusRegistry.h"

#include <utility>

namespace Services::Events {

std::vector<EventBusRegistry::ResetChannel>& EventBusRegistry::Channels() {
    static std::vector<ResetChannel> channels;
    return channels;
}

void EventBusRegistry::Register(ResetChannel reset) { Channels().push_back(reset); }

void EventBusRegistry::ResetAllForTests() {
    for (ResetChannel reset : Channels()) reset();
    _observer = nullptr;
}

void EventBusRegistry::SetObserver(RecordObserver observer) { _observer = std::move(observer); }

} // namespace Services::Events
