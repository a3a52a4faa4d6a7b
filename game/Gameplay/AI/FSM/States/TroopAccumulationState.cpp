// The once-a-second check of the bot's strength.
#include "Gameplay/AI/FSM/States/TroopAccumulationState.h"

#include "Gameplay/AI/FSM/States/AttackState.h"
#include "Gameplay/AI/FSM/States/HexUpgradeState.h"

#include <algorithm>
#include <iterator>

namespace Gameplay::AI::FSM::States {

void TroopAccumulationState::OnStart() { StartTask(CheckUnitCountAsync(RenewCancellation())); }

void TroopAccumulationState::OnStop() {
    // The flip comes after SwitchToNextAction has read the action, so it applies to the following
    // cycle: UPGRADE is read, the upgrade state is chosen, and ATTACK is left for next time.
    _agent.ChangeNextAction();
    CancelRun();
}

Engine::Task TroopAccumulationState::CheckUnitCountAsync(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await Engine::Delay(CHECK_INTERVAL);
        if (token.IsCancellationRequested()) co_return;
        // The switch stops this state and cancels the token, which is what ends the loop.
        if (IsUnitsEnough()) SwitchToNextAction();
    }
}

bool TroopAccumulationState::IsUnitsEnough() const {
    const Map::NodeRange nodes = _agent.Map().GetNodes(_agent.MyRace());
    // At least one, so a bot without nodes does not divide by zero.
    const auto owned = std::max<std::ptrdiff_t>(1, std::distance(nodes.begin(), nodes.end()));
    // Integer division rounds down: 29 units on 3 nodes count as 9 and miss a threshold of 10.
    return _agent.UnitsNumber() / owned >= _agent.UnitsPerNodeThreshold();
}

void TroopAccumulationState::SwitchToNextAction() {
    if (_agent.NextActionType() == BotActionType::UPGRADE)
        _context.SwitchState<HexUpgradeState>();
    else
        _context.SwitchState<AttackState>();
}

}  // namespace Gameplay::AI::FSM::States
