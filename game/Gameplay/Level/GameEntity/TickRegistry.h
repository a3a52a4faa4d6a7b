#pragma once
// One registry of GameEntityManager: entries of one tick interface under ids chosen by the
// registering objects, kept in registration order. It holds references only. An entry whose
// object is a scene object that has been destroyed is skipped, so a forgotten removal never calls
// into a freed object.
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Gameplay::Level::GameEntity {

template <typename Interface>
class TickRegistry {
public:
    // Adds `entity` under `id` unless the id is taken; the earlier entry then stays.
    void TryAdd(int32_t id, Interface& entity) {
        if (Contains(id)) return;
        const auto* object = dynamic_cast<const Engine::Object*>(&entity);
        _entries.push_back({id, &entity, object ? object->Observe() : Engine::Lifetime::Watch{}, object != nullptr});
    }

    void Remove(int32_t id) {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { _entries.clear(); }

    // Calls `call` on every live entry. The length is read before each step, so a handler that
    // adds or removes entries leaves the pass safe (an added entry runs in the same pass).
    template <typename Call>
    void ForEach(Call call) const {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            const Entry& entry = _entries[i];
            if (entry.IsLive()) call(*entry.entity);
        }
    }

private:
    struct Entry {
        int32_t id;
        Interface* entity;
        Engine::Lifetime::Watch watch;
        bool watched;
        bool IsLive() const { return !watched || watch.IsAlive(); }
    };

    bool Contains(int32_t id) const {
        return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> _entries;
};

}  // namespace Gameplay::Level::GameEntity
