#pragma once
// Ready-made copies of one template, so that units and effects are taken and given back during
// play instead of being created and destroyed. T is the component callers work with; every copy is
// built from the template under the container, idle copies are inactive and parented there.
//
// The pool grows by one batch (its start size) when it runs dry, and on a return that leaves more
// than one batch idle it destroys the oldest idle batch, never going below the start size. So the
// number of copies is always a whole multiple of the start size and play in a steady state creates
// and destroys nothing.
#include "Util/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <optional>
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
        PoolElement* idle = FindIdle();
        if (!idle) {
            Engine::Debug::Log("pool empty => create new instance!!!");
            SpawnElements(_additionalSize);
            idle = FindIdle();
        }
        idle->Used = true;
        idle->RealGO->GetGameObject().SetActive(true);
        return idle->RealGO.Get();
    }

    // Deactivates a copy of this pool and parents it back under the container (keeping its world
    // position), then trims the pool. An object of another pool is refused with a warning.
    void ReturnToPool(T& element) {
        PoolElement* found = _pool ? Find(element) : nullptr;
        if (!found) {
            Engine::Debug::LogWarning("Object is not element of pool.");
            return;
        }
        Engine::GameObject& copy = element.GetGameObject();
        copy.SetActive(false);
        copy.SetParent(_container.Get(), true);
        found->Used = false;
        CheckPoolSize();
    }

    bool IsUsable() const { return _pool.has_value(); }
    int Size() const { return _pool ? static_cast<int>(_pool->size()) : 0; }
    int UsedCount() const {
        if (!_pool) return 0;
        return static_cast<int>(std::count_if(_pool->begin(), _pool->end(),
                                               [](const PoolElement& e) { return e.Used; }));
    }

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
        return true;
    }

    void SpawnElements(int count) {
        for (int i = 0; i < count; ++i) SpawnElement();
    }

    PoolElement* FindIdle() {
        auto idle = std::find_if(_pool->begin(), _pool->end(),
                                 [](const PoolElement& e) { return !e.Used; });
        return idle == _pool->end() ? nullptr : &*idle;
    }

    PoolElement* Find(const T& element) {
        auto found = std::find_if(_pool->begin(), _pool->end(),
                                  [&element](const PoolElement& e) { return e.RealGO == &element; });
        return found == _pool->end() ? nullptr : &*found;
    }

    // Gives back the oldest idle batch when more than one batch is idle, down to the start size.
    void CheckPoolSize() {
        if (static_cast<int>(_pool->size()) <= _startSize) return;
        const auto idleCount = std::count_if(_pool->begin(), _pool->end(),
                                             [](const PoolElement& e) { return !e.Used; });
        if (idleCount <= _additionalSize) return;
        int removed = 0;
        for (auto it = _pool->begin(); it != _pool->end() && removed < _additionalSize;) {
            if (it->Used) {
                ++it;
                continue;
            }
            Engine::Destroy(it->RealGO->GetGameObject());
            it = _pool->erase(it);
            ++removed;
        }
        _pool->shrink_to_fit();
    }

    Engine::Ref<Engine::GameObject> _container;
    Engine::Prefab _template;
    int _startSize = 1;
    int _additionalSize = 1;
    std::optional<std::vector<PoolElement>> _pool;
};

} // namespace Services::Pooling
