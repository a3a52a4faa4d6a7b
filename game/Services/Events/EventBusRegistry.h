#pragma once
// Knows every event-bus channel that has come into being, so that they can all be emptied at once.
// Channels are static and live for the whole run, while each test builds and drops its own World:
// without a reset, listeners and last records of one test would reach the next. The game itself
// never resets a channel.
#include <vector>

namespace Services::Events {

class EventBusRegistry {
public:
    using ResetChannel = void (*)();

    // Called once by each channel when it is first used.
    static void Register(ResetChannel reset);
    // Empties the listeners and forgets the last record of every channel.
    static void ResetAllForTests();

private:
    static std::vector<ResetChannel>& Channels();
};

} // namespace Services::Events
