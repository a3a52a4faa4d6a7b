#pragma once
// Lets a state hand control to another state of its machine: SwitchState<T>() makes the first
// state of kind T the current one, stopping the running state first.
#include <concepts>

namespace Gameplay::AI::FSM {

class BaseState;

class IContextSwitcher {
public:
    virtual ~IContextSwitcher() = default;

    template <std::derived_from<BaseState> T>
    void SwitchState() {
        SwitchStateWhere([](const BaseState& state) { return dynamic_cast<const T*>(&state) != nullptr; });
    }

protected:
    using StateKindTest = bool (*)(const BaseState&);
    // Switches to the first state that passes `isKind`, or to none when no state does.
    virtual void SwitchStateWhere(StateKindTest isKind) = 0;

    IContextSwitcher() = default;
    IContextSwitcher(const IContextSwitcher&) = default;
    IContextSwitcher& operator=(const IContextSwitcher&) = default;
};

}  // namespace Gameplay::AI::FSM
