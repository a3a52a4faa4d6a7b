#pragma once
// State of one run that the engine holds without knowing it: one slot per type, each made on first
// use and destroyed with its World, so the game can keep its own run-wide state (its event bus, the
// services that live from boot to the end of a run) in the World instead of in statics, and every
// World starts clean.
//
// A type's slot is found by an index that the type is given once, the first time any World asks
// for it: a lookup is a bounds check and an array read, with no hashing and no allocation once the
// slot exists. Indices are handed out safely from several threads; one World's slots are used by
// the thread that runs that World only.
//
//   struct LastPick { int node = -1; };
//   Engine::World::Current().Slots().Get<LastPick>().node = 3;
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class WorldSlots {
public:
    WorldSlots() = default;
    // Values go in the reverse order of their making, so a value made by another one's
    // constructor outlives it.
    ~WorldSlots();
    WorldSlots(const WorldSlots&) = delete;
    WorldSlots& operator=(const WorldSlots&) = delete;

    // This World's T, value-initialised the first time it is asked for.
    template <typename T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= _slots.size() || !_slots[index]) Make(index, std::make_unique<Holder<T>>());
        return static_cast<Holder<T>&>(*_slots[index]).value;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder final : Slot {
        T value{};
    };

    template <typename T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    // Stores `slot` at `index`; the value is made before, so a constructor may use other slots.
    void Make(std::size_t index, std::unique_ptr<Slot> slot);

    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<std::size_t> _made;  // slot indices in the order their values were made
};

}  // namespace Engine
