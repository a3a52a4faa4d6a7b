#pragma once
// A move-only void() callable kept inside the object, never on the heap: for completion callbacks
// on paths that run many times a second (the landing of every travelling unit), where a
// std::function would allocate for any capture bigger than two pointers. A callable that does not
// fit `Capacity` bytes is a compile error, so the promise cannot quietly break when a capture grows.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <std::size_t Capacity>
class InplaceCallback {
public:
    InplaceCallback() = default;
    InplaceCallback(std::nullptr_t) {}

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InplaceCallback> && std::is_invocable_r_v<void, std::decay_t<F>&>)
        InplaceCallback(F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "the callable does not fit this callback's storage");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "the callable is over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Stored>, "the callable must move without throwing");
        ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
        _ops = &OpsOf<Stored>;
    }

    InplaceCallback(InplaceCallback&& other) noexcept { TakeFrom(other); }
    InplaceCallback& operator=(InplaceCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InplaceCallback(const InplaceCallback&) = delete;
    InplaceCallback& operator=(const InplaceCallback&) = delete;
    ~InplaceCallback() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    // Must not be empty.
    void operator()() { _ops->invoke(_storage); }
    void Reset() {
        if (const Ops* ops = std::exchange(_ops, nullptr)) ops->destroy(_storage);
    }

private:
    struct Ops {
        void (*invoke)(void* callable);
        void (*relocate)(void* to, void* from) noexcept;  // move-constructs at `to`, destroys `from`
        void (*destroy)(void* callable) noexcept;
    };
    template <typename F>
    static constexpr Ops OpsOf{
        [](void* callable) { (*static_cast<F*>(callable))(); },
        [](void* to, void* from) noexcept {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* callable) noexcept { static_cast<F*>(callable)->~F(); },
    };

    void TakeFrom(InplaceCallback& other) noexcept {
        if (!other._ops) return;
        other._ops->relocate(_storage, other._storage);
        _ops = std::exchange(other._ops, nullptr);
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace Engine
