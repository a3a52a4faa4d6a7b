#pragma once
// A callback list declared on the object that raises it. Subscribers add a handler for an owner
// and remove it by the same owner and handler, so they need not keep what they added. Raising
// calls the handlers in the order they were added; with nobody subscribed it does nothing.
// A handler whose owner is a scene object that has been destroyed is skipped.
#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <typename... Args>
class Signal {
public:
    // A member function of `owner`: removable by the same pair.
    template <typename Owner>
    void Add(Owner* owner, void (Owner::*handler)(Args...)) {
        _entries.push_back(
            {owner, KeyOf(handler), WatchOf(owner), [owner, handler](Args... args) { (owner->*handler)(args...); }});
    }
    template <typename Owner>
    void Remove(Owner* owner, void (Owner::*handler)(Args...)) {
        RemoveFirst(owner, KeyOf(handler));
    }
    // Any callable, removed by owner and tag (owners with several lambdas give each a tag).
    void Add(const void* owner, std::function<void(Args...)> handler, int tag = 0) {
        _entries.push_back({owner, KeyOfTag(tag), {}, std::move(handler)});
    }
    void Remove(const void* owner, int tag = 0) { RemoveFirst(owner, KeyOfTag(tag)); }
    void RemoveAllOf(const void* owner) {
        RemoveWhere([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }
    bool HasSubscribers() const { return Count() > 0; }
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
    }

    // Walks by position, reading the current length before each step, so a handler may add or
    // remove subscriptions while it runs: added ones are called in the same raise, removed ones
    // are only marked until the outermost raise ends. Allocates nothing: raising sits on the
    // per-frame path.
    void Invoke(Args... args) const {
        struct Raising {
            const Signal& signal;
            explicit Raising(const Signal& s) : signal(s) { ++signal._raising; }
            ~Raising() {
                if (--signal._raising == 0) signal.DropRemoved();
            }
        } raising(*this);
        for (size_t i = 0; i < _entries.size(); ++i) {
            const Entry& e = _entries[i];
            if (e.removed || (e.hasWatch && !e.watch.IsAlive())) continue;
            auto call = e.call;  // shared: the list may grow (and move) while the handler runs
            (*call)(args...);
        }
    }

private:
    using Key = std::array<unsigned char, sizeof(void (Object::*)()) * 2>;
    struct Entry {
        const void* owner;
        Key key;
        Lifetime::Watch watch;
        std::shared_ptr<const std::function<void(Args...)>> call;
        bool hasWatch = false;
        bool removed = false;
        Entry(const void* o, Key k, Lifetime::Watch w, std::function<void(Args...)> c)
            : owner(o),
              key(k),
              watch(std::move(w)),
              call(std::make_shared<const std::function<void(Args...)>>(std::move(c))) {
            hasWatch = watch.IsAlive();
        }
    };

    template <typename M>
    static Key KeyOf(M handler) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &handler, sizeof(M));
        return key;
    }
    static Key KeyOfTag(int tag) {
        Key key{};
        key.fill(0xff);
        std::memcpy(key.data(), &tag, sizeof(tag));
        return key;
    }
    template <typename Owner>
    static Lifetime::Watch WatchOf(Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>)
            return owner->Observe();
        else
            return {};
    }
    void RemoveFirst(const void* owner, const Key& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return !e.removed && e.owner == owner && e.key == key; });
        if (it == _entries.end()) return;
        it->removed = true;
        if (_raising == 0) DropRemoved();
    }
    template <typename Match>
    void RemoveWhere(Match match) {
        for (Entry& e : _entries)
            if (match(e)) e.removed = true;
        if (_raising == 0) DropRemoved();
    }
    void DropRemoved() const {
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }

    mutable std::vector<Entry> _entries;
    mutable int _raising = 0;
};

}  // namespace Engine
