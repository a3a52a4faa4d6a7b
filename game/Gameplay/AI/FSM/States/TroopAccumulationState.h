#pragma once
// The bot waits here until its nodes hold, on average, at least UnitsPerNodeThreshold units,
// checking once a second; then it performs its next action. Leaving this state always flips the
// next action, so upgrade and attack passes alternate. The wait runs on the game clock like every
// gameplay wait, so a paused level does not let the bot act; it is not cut short by a stop, which
// the state notices once the wait is over.
#include "Gameplay/AI/FSM/BaseState.h"

namespace Gameplay::AI::FSM::States {

class TroopAccumulationState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnStart() override;
    void OnStop() override;

private:
    static constexpr float CHECK_INTERVAL = 1.0f;  // seconds between two checks

    Engine::Task CheckUnitCountAsync(Engine::CancellationToken token);
    bool IsUnitsEnough() const;
    void SwitchToNextAction();
};

}  // namespace Gameplay::AI::FSM::States
