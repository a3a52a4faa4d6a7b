#pragma once
// Knows every event-bus channel that has come into being, so that they can all be emptied at once.
// Channels are static and live for the whole run, while each test builds and drops its own World:
// without a reset, listeners and last records of one test would reach the next. The game itself
// never resets a channel.
//
// It also holds the one optional observer that hears every record raised on any channel, for
// tools that trace a run (the scenario runner). Raising checks a single flag when none is set.
#include <functional>
#include <typeinfo>
#include <vector>

namespace Services::Events {

class EventBusRegistry {
public:
    using ResetChannel = void (*)();

    // Called once by each channel when it is first used.
    static void Register(ResetChannel reset);
    // Empties the listeners and forgets the last record of every channel, and drops the observer.
    static void ResetAllForTests();

    // Called with the record's type and the record itself, before its listeners, for every raise on
    // every channel. An empty observer removes the current one.
    using RecordObserver = std::function<void(const std::type_info& recordType, const void* record)>;
    static void SetObserver(RecordObserver observer);

    template <typename T>
    static void NotifyObserver(const T& record) {
        if (_observer) _observer(typeid(T), &record);
    }

private:
    static std::vector<ResetChannel>& Channels();

    inline static RecordObserver _observer;
};

} // namespace Services::Events
