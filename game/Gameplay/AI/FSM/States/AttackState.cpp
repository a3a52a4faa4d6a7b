// The bot's attack pass.
#include "Gameplay/AI/FSM/States/AttackState.h"

#include "Gameplay/AI/FSM/States/TroopAccumulationState.h"
#include "Util/CollectionExtension.h"

namespace Gameplay::AI::FSM::States {

namespace {

using Core::RaceType;

// The neighbours of `from` that pass `keep`, into `targets`.
template <typename Keep>
std::vector<Map::INode*>& NeighboursWhere(const Map::INode& from, std::vector<Map::INode*>& targets, Keep keep) {
    // The caller's vector is refilled and returned, so a result holds only until the next call
    // with the same vector.
    targets.clear();
    for (Map::INode& neighbour : from.Neighbours())
        if (keep(neighbour.MyOwner())) targets.push_back(&neighbour);
    return targets;
}

}  // namespace

void AttackState::OnStart() {
    StartTask(TryAttackNeighborNodesAsync(RenewCancellation(), [this] { SwitchToAccumulationTroops(); }));
}

void AttackState::OnStop() { CancelRun(); }

Engine::Task AttackState::TryAttackNeighborNodesAsync(Engine::CancellationToken token,
                                                      std::function<void()> completedCallback) {
    const Core::RaceType myRace = _agent.MyRace();
    for (Map::INode& from : _agent.Map().GetNodes(myRace)) {
        auto isEnemy = [myRace](Core::RaceType owner) { return owner != myRace && owner != Core::RaceType::NONE; };
        // A node with an enemy neighbour is done without waiting, so several such nodes in a row
        // send in the same frame. Having a target is enough to move on, whether or not the map
        // accepts the request.
        if (TryMoveToRandom(from, NeighboursWhere(from, _targets, isEnemy))) continue;

        co_await Engine::NextFrame();
        if (token.IsCancellationRequested()) co_return;
        if (from.MyOwner() != myRace) continue;  // lost while waiting: its units are the captor's
        // The neighbours are gathered again after the wait, since their owners may have changed
        // during that frame.
        auto isFree = [](Core::RaceType owner) { return owner == Core::RaceType::NONE; };
        if (TryMoveToRandom(from, NeighboursWhere(from, _targets, isFree))) continue;

        co_await Engine::NextFrame();
        if (token.IsCancellationRequested()) co_return;
        if (from.MyOwner() != myRace) continue;
        // This filter takes every neighbour whatever its owner, including one that turned enemy or
        // free during the waits. A node that gets this far has used two frames, even when the
        // setting then forbids the send.
        if (_agent.IsCanThrowToMyNodes())
            TryMoveToRandom(from, NeighboursWhere(from, _targets, [](Core::RaceType) { return true; }));
    }
    // A cancelled run must not call back: the switch would start accumulation in a bot that has
    // been stopped.
    if (token.IsCancellationRequested()) co_return;
    completedCallback();
}

bool AttackState::TryMoveToRandom(Map::INode& from, std::vector<Map::INode*>& targets) {
    if (targets.empty()) return false;
    MoveUnitsToNode(from, *Util::CollectionExtension::RandomElement(targets));
    return true;
}

void AttackState::MoveUnitsToNode(Map::INode& from, Map::INode& target) {
    _agent.Map().TryMoveUnitsToNode(from, target);
}

// The switch stops this state and so cancels the run that is calling it, which is harmless because
// the callback is the last thing that run does.
void AttackState::SwitchToAccumulationTroops() { _context.SwitchState<TroopAccumulationState>(); }

}  // namespace Gameplay::AI::FSM::States
