// The cancellation and task bookkeeping shared by the bot's states.
#include "Gameplay/AI/FSM/BaseState.h"

namespace Gameplay::AI::FSM {

BaseState::BaseState(IContextSwitcher& context, IAgent& agent) : _context(context), _agent(agent) {}

BaseState::~BaseState() { _tasks.End(); }

// The lifetime is renewed after it ends so that the state can start tasks again.
void BaseState::EndTasks() {
    _tasks.End();
    _tasks.Renew();
}

Engine::CancellationToken BaseState::RenewCancellation() {
    // Replaces an earlier source without calling Cancel on it, so the previous run has to be
    // stopped first.
    _cts.emplace();
    return _cts->Token();
}

void BaseState::CancelRun() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void BaseState::StartTask(Engine::Task task) { Engine::Async::Start(std::move(task), _tasks); }

}  // namespace Gameplay::AI::FSM
