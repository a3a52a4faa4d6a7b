#pragma once
// One state of the bot's machine. A state runs its work as a task bound to the state's own
// lifetime, with a cancellation source it creates on start and cancels on stop; the helpers here
// keep that bookkeeping in one place for every state.
#include "Gameplay/AI/FSM/IContextSwitcher.h"
#include "Gameplay/AI/IAgent.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"

#include <optional>

namespace Gameplay::AI::FSM {

class BaseState {
public:
    BaseState(IContextSwitcher& context, IAgent& agent);
    virtual ~BaseState();
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void OnStart() = 0;
    // May run more than once in a row; a repeated stop finds nothing to cancel.
    virtual void OnStop() = 0;

    // Drops every task this state started: none of them resumes again.
    void EndTasks();

protected:
    // A fresh cancellation source for the run about to start; its token.
    Engine::CancellationToken RenewCancellation();
    // Cancels, disposes and forgets the cancellation source, if there is one.
    void CancelRun();
    // Runs `task` now up to its first wait, bound to this state.
    void StartTask(Engine::Task task);

    IContextSwitcher& _context;
    IAgent& _agent;

private:
    std::optional<Engine::CancellationTokenSource> _cts;
    Engine::Lifetime _tasks;
};

}  // namespace Gameplay::AI::FSM
