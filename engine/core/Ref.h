#pragma once
// A non-owning handle to a scene object or component. It reads as empty once its target is
// destroyed, so `if (ref)` means "present and not destroyed". Nothing keeps a raw pointer to a
// scene object across frames; it keeps a Ref.
#include "engine/core/Lifetime.h"

#include <type_traits>

namespace Engine {

class Object;

template <typename T>
class Ref;
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T may be an interface; the lifetime comes from the Object that implements it.
    template <typename U>
    Ref(U* target) : _target(target) {
        if (target) _watch = ObjectOf(target)->Observe();
    }
    template <typename U>
    requires(!IsRef<std::remove_cv_t<U>>::value) Ref(U& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _watch(other.Watch()) {}

    T* Get() const { return _watch.IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const Lifetime::Watch& Watch() const { return _watch; }

private:
    template <typename U>
    static const Object* ObjectOf(U* target) {
        if constexpr (std::is_base_of_v<Object, U>)
            return target;
        else
            return dynamic_cast<const Object*>(target);
    }

    T* _target = nullptr;
    Lifetime::Watch _watch;
};

}  // namespace Engine
