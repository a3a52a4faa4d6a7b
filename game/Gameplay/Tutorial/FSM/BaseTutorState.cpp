// The stage announcement and the judging of a try, shared by every lesson.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

namespace Gameplay::Tutorial::FSM {

BaseTutorState::BaseTutorState(ITutorContextSwitcher& context, ITutorial& tutorial)
    : _context(context), _tutorial(tutorial) {}

// Ends the wait, whose task would otherwise go on to use this object after it is gone.
BaseTutorState::~BaseTutorState() { _awaiting.End(); }

void BaseTutorState::AnnounceStage(Core::TutorialType stage) {
    Services::Events::ChangeTutorialStageEvent event;
    event.TutorType = stage;
    Services::Events::EventBus<Services::Events::ChangeTutorialStageEvent>::RaiseRegistrationInfo(event);
}

void BaseTutorState::AwaitResult(Core::TutorialType stage, float seconds) {
    // One try is judged at a time: with 4 s to wait, tries at 0 s and 3 s give one failure, at 7
    // s.
    StopAwaiting();
    _isAwaiting = true;
    Engine::Async::Start(ReportFailureAfterAsync(stage, seconds), _awaiting);
}

void BaseTutorState::StopAwaiting() {
    _isAwaiting = false;
    _awaiting.End();
    // Renewed at once so the next AwaitResult has a live lifetime to start its task on.
    _awaiting.Renew();
}

Engine::Task BaseTutorState::ReportFailureAfterAsync(Core::TutorialType stage, float seconds) {
    co_await Engine::Delay(seconds);
    // Cleared before the event, so a new try started by a listener isn't marked as over
    // afterwards.
    _isAwaiting = false;
    Services::Events::TutorialStepFailedEvent event;
    event.TutorType = stage;
    Services::Events::EventBus<Services::Events::TutorialStepFailedEvent>::RaiseRegistrationInfo(event);
}

}  // namespace Gameplay::Tutorial::FSM
