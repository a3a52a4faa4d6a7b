#pragma once
// Lets a lesson hand control to another lesson of the tutorial: SwitchState<T>() makes the first
// state of kind T the current one, stopping the running lesson first.
#include <concepts>

namespace Gameplay::Tutorial::FSM {

class BaseTutorState;

class ITutorContextSwitcher {
public:
    virtual ~ITutorContextSwitcher() = default;

    template <std::derived_from<BaseTutorState> T>
    void SwitchState() {
        SwitchStateWhere([](const BaseTutorState& state) { return dynamic_cast<const T*>(&state) != nullptr; });
    }

protected:
    using StateKindTest = bool (*)(const BaseTutorState&);
    // Switches to the first state that passes `isKind`, or to none when no state does.
    virtual void SwitchStateWhere(StateKindTest isKind) = 0;

    ITutorContextSwitcher() = default;
    ITutorContextSwitcher(const ITutorContextSwitcher&) = default;
    ITutorContextSwitcher& operator=(const ITutorContextSwitcher&) = default;
};

}  // namespace Gameplay::Tutorial::FSM
