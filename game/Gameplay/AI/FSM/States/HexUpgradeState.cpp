// The bot's upgrade pass.
#include "Gameplay/AI/FSM/States/HexUpgradeState.h"

#include "Gameplay/AI/FSM/States/TroopAccumulationState.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"

namespace Gameplay::AI::FSM::States {

namespace {

int LevelOf(const Map::INode& node) {
    return Units::Extensions::WarriorLevelExtension::ConvertLevelToInt(node.MyLevel());
}

}  // namespace

void HexUpgradeState::OnStart() {
    StartTask(TryUpgradeHexToTargetLevelAsync(RenewCancellation(), [this] { SwitchToAccumulationTroops(); }));
}

void HexUpgradeState::OnStop() { CancelRun(); }

Engine::Task HexUpgradeState::TryUpgradeHexToTargetLevelAsync(Engine::CancellationToken token,
                                                              std::function<void()> completedCallback) {
    for (Map::INode& node : _agent.Map().GetNodes(_agent.MyRace())) {
        if (token.IsCancellationRequested()) co_return;
        // Nodes at or above the target are passed over without using up a frame. The target itself
        // cannot move during the loop, as this pass raises it only at the end.
        if (LevelOf(node) >= _agent.TargetLevel()) continue;
        _agent.Map().TryUpgradeNode(&node, _agent.MyRace());
        // Spreads the requests over frames. A stop during this wait is caught at the top of the
        // loop, or after the loop when this was the last node.
        co_await Engine::NextFrame();
    }
    if (token.IsCancellationRequested()) co_return;
    // Levels are read again here instead of counting requests, so an upgrade that has not taken
    // effect by now keeps the target where it is.
    if (IsEveryNodeAtTargetLevel()) _agent.UpdateTargetLevel();
    completedCallback();
}

// A plain loop: the node range is not a std::ranges range for every standard library.
bool HexUpgradeState::IsEveryNodeAtTargetLevel() const {
    // The match must be exact: a single node above the target is enough to hold it back, just like
    // one below. With no nodes at all the answer is true.
    for (const Map::INode& node : _agent.Map().GetNodes(_agent.MyRace()))
        if (LevelOf(node) != _agent.TargetLevel()) return false;
    return true;
}

void HexUpgradeState::SwitchToAccumulationTroops() { _context.SwitchState<TroopAccumulationState>(); }

}  // namespace Gameplay::AI::FSM::States
