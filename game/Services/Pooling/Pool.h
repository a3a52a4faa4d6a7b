#pragma once
// Ready-made copies of one template, so that units and effects are taken and given back during
// play instead of being created and destroyed. T is the component callers work with; every copy is
// built from the template under the container, idle copies are inactive and parented there.
//
// The pool grows by one batch (its start size) when it runs dry and keeps every copy it made until
// it goes with its level: giving back a batch once a swing of the battle leaves many copies idle
// only made the next swing build them again (on the busiest level a pool of 300 grew and was
// trimmed back eleven times in one game). So the number of copies is always a whole multiple of
// the start size, and a pool sized for its level creates and destroys nothing during play.
//
// A busy level keeps thousands of copies of one template out at once, taking and returning
// hundreds a second, so taking and returning cost no walk over the copies: the idle positions are
// kept in a min-heap (the oldest idle copy is its top), each copy's position in a hash map, and
// the idle count as a number.
#include "Util/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Services::Pooling {

template <typename T>
class Pool {
public:
    struct PoolElement {
        Engine::Ref<T> RealGO;
        bool Used = false;
    };

    // A missing template, or one that builds no T, is logged as an error and leaves the pool
    // unusable (GetElement then hands out nothing).
    Pool(const Engine::Prefab& objectTemplate, Engine::Transform& container, int startSize) {
        if (!objectTemplate) {
            Engine::Debug::LogError("Template is NULL");
            return;
        }
        _container = &container.GetGameObject();
        _template = objectTemplate;
        _startSize = std::max(startSize, 1);
        _additionalSize = _startSize;
        _pool.emplace();
        if (!SpawnElement()) {
            Engine::Debug::LogError("Template must contain {0} component.", Util::TypeName::Of<T>());
            _pool.reset();
            return;
        }
        SpawnElements(_startSize - 1);
    }

    // The oldest idle copy, now active and marked used; grows the pool by one batch when none is
    // idle. Placing the copy is the caller's business. Null only for an unusable pool.
    T* GetElement() {
        if (!_pool) return nullptr;
        if (_idle.empty()) {
            Engine::Debug::Log("pool empty => create new instance!!!");
            SpawnElements(_additionalSize);
            ++_growths;
        }
        std::pop_heap(_idle.begin(), _idle.end(), std::greater<>());
        PoolElement& idle = (*_pool)[_idle.back()];
        _idle.pop_back();
        idle.Used = true;
        idle.RealGO->GetGameObject().SetActive(true);
        _mostUsed = std::max(_mostUsed, UsedCount());
        return idle.RealGO.Get();
    }

    // Deactivates a copy of this pool and parents it back under the container (keeping its world
    // position). An object of another pool is refused with a warning. True when the copy was
    // handed out, false when it was idle already or is not of this pool.
    bool ReturnToPool(T& element) {
        PoolElement* found = _pool ? Find(element) : nullptr;
        if (!found) {
            Engine::Debug::LogWarning("Object is not element of pool.");
            return false;
        }
        Engine::GameObject& copy = element.GetGameObject();
        copy.SetActive(false);
        copy.SetParent(_container.Get(), true);
        const bool wasUsed = found->Used;
        if (wasUsed) MarkIdle(static_cast<size_t>(found - _pool->data()));
        found->Used = false;
        return wasUsed;
    }

    bool IsUsable() const { return _pool.has_value(); }
    int Size() const { return _pool ? static_cast<int>(_pool->size()) : 0; }
    int UsedCount() const { return Size() - static_cast<int>(_idle.size()); }
    // The most copies handed out at once so far: the pool's busiest moment.
    int MostUsed() const { return _mostUsed; }
    // How many times the pool ran dry and grew by a batch.
    int Growths() const { return _growths; }

private:
    // Builds one idle copy; false (and no copy kept) when the template carries no T.
    bool SpawnElement() {
        Engine::GameObject& copy = Engine::Instantiate(_template, _container.Get());
        copy.SetActive(false);
        T* component = copy.GetComponent<T>();
        if (!component) {
            Engine::Destroy(copy);
            return false;
        }
        _pool->push_back({Engine::Ref<T>(component), false});
        _positions.insert_or_assign(component, _pool->size() - 1);
        MarkIdle(_pool->size() - 1);
        return true;
    }

    void SpawnElements(int count) {
        for (int i = 0; i < count; ++i) SpawnElement();
    }

    void MarkIdle(size_t position) {
        _idle.push_back(position);
        std::push_heap(_idle.begin(), _idle.end(), std::greater<>());
    }

    PoolElement* Find(const T& element) {
        const auto found = _positions.find(&element);
        if (found == _positions.end() || !((*_pool)[found->second].RealGO == &element)) return nullptr;
        return &(*_pool)[found->second];
    }

    Engine::Ref<Engine::GameObject> _container;
    Engine::Prefab _template;
    int _startSize = 1;
    int _additionalSize = 1;
    std::optional<std::vector<PoolElement>> _pool;
    std::vector<size_t> _idle;                        // positions of the idle copies, a min-heap
    std::unordered_map<const T*, size_t> _positions;  // every copy's position in _pool
    int _mostUsed = 0;
    int _growths = 0;
};

}  // namespace Services::Pooling
