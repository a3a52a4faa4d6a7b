#pragma once
// The one optional observer of a World's event bus: it hears every record raised on any channel,
// before the channel's listeners, for tools that trace a run (the scenario runner). Like the
// channels it belongs to the current World, so a trace hears only its own run. Raising checks a
// single empty function when no observer is set.
#include "engine/core/World.h"

#include <functional>
#include <typeinfo>
#include <utility>

namespace Services::Events {

class EventBusObserver {
public:
    // Called with the record's type and the record itself.
    using RecordObserver = std::function<void(const std::type_info& recordType, const void* record)>;

    // Sets the current World's observer; an empty one removes it.
    static void Set(RecordObserver observer) { Slot().observer = std::move(observer); }

    template <typename T>
    static void Notify(const T& record) {
        if (const RecordObserver& observer = Slot().observer) observer(typeid(T), &record);
    }

private:
    struct ObserverSlot {
        RecordObserver observer;
    };
    static ObserverSlot& Slot() { return Engine::World::Current().Slots().Get<ObserverSlot>(); }
};

}  // namespace Services::Events
