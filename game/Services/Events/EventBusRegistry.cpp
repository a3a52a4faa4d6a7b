// The list of known event-bus channels, for resetting them between tests.
#include "Services/Events/EventBusRegistry.h"

namespace Services::Events {

std::vector<EventBusRegistry::ResetChannel>& EventBusRegistry::Channels() {
    static std::vector<ResetChannel> channels;
    return channels;
}

void EventBusRegistry::Register(ResetChannel reset) { Channels().push_back(reset); }

void EventBusRegistry::ResetAllForTests() {
    for (ResetChannel reset : Channels()) reset();
}

} // namespace Services::Events
