#pragma once
// The components one of the World's frame walks reaches (those waiting for their first frame, or
// those running one per-frame hook), kept in the order the components were added to the World.
// A level holds many more components than take part in any walk (pooled copies rest inactive, most
// components implement no per-frame hook), so the World keeps one such list per walk and updates
// it when a component starts, is enabled or disabled, instead of filtering every component every
// frame.
//
// Walks go by the components' sequence numbers, not by position, so a hook may add or remove
// entries while a walk runs: an entry added ahead of the walk is reached in the same walk, one
// removed before the walk reaches it is not, and nothing is reached twice.
//
// A removal only clears its entry, and the cleared entries are swept out together once they are
// as many as the live ones: a level of many thousand components switches each off, starts or
// destroys it in constant time on average, where closing the gap at once would move the whole
// list every time.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Component;

class ComponentList {
public:
    // Adds `component` with its sequence number; nothing happens when it is listed already.
    void Insert(Component& component, uint64_t sequence) {
        const auto at = LowerBound(sequence);
        if (at != _entries.end() && at->sequence == sequence) {
            if (at->component) return;
            at->component = &component;
            --_cleared;
            return;
        }
        _entries.insert(at, Entry{sequence, &component});
        ++_version;
    }
    // Removes the entry of that sequence number, if there is one.
    void Remove(uint64_t sequence) {
        const auto at = LowerBound(sequence);
        if (at == _entries.end() || at->sequence != sequence || !at->component) return;
        at->component = nullptr;
        if (++_cleared * 2 > _entries.size()) SweepCleared();
    }

    // Calls `visit` for every entry in sequence order, up to (not including) `below`; see above
    // for changes made while it runs. `visit` may free the component it is given.
    template <typename Visit>
    void Walk(Visit visit, uint64_t below = std::numeric_limits<uint64_t>::max()) {
        size_t next = 0;
        uint64_t version = _version;
        uint64_t reached = 0;
        for (;;) {
            if (version != _version) {
                next = static_cast<size_t>(UpperBound(reached) - _entries.begin());
                version = _version;
            }
            if (next >= _entries.size() || _entries[next].sequence >= below) return;
            const Entry entry = _entries[next++];
            reached = entry.sequence;
            if (entry.component) visit(*entry.component);
        }
    }

    size_t Size() const { return _entries.size() - _cleared; }

private:
    struct Entry {
        uint64_t sequence;
        Component* component;  // none once removed, until the entry is swept out
    };

    void SweepCleared() {
        std::erase_if(_entries, [](const Entry& e) { return !e.component; });
        _cleared = 0;
        ++_version;
    }

    std::vector<Entry>::iterator LowerBound(uint64_t sequence) {
        return std::lower_bound(_entries.begin(), _entries.end(), sequence,
                                [](const Entry& e, uint64_t s) { return e.sequence < s; });
    }
    std::vector<Entry>::iterator UpperBound(uint64_t sequence) {
        return std::upper_bound(_entries.begin(), _entries.end(), sequence,
                                [](uint64_t s, const Entry& e) { return s < e.sequence; });
    }

    std::vector<Entry> _entries;  // sorted by sequence
    size_t _cleared = 0;          // entries removed but not yet swept out
    uint64_t _version = 0;        // bumped by every move of entries, so a walk knows to find its place again
};

}  // namespace Engine
