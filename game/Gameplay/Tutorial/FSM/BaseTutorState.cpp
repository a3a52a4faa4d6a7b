// The stage announcement shared by every lesson.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

namespace Gameplay::Tutorial::FSM {

// Gives each lesson the switcher that moves to another lesson and the tutorial that leads to the
// map's events, and sends stage changes over the event bus, so lessons need no link to the hint
// display.
BaseTutorState::BaseTutorState(ITutorContextSwitcher& context, ITutorial& tutorial)
    : _context(context), _tutorial(tutorial) {}

void BaseTutorState::AnnounceStage(UI::Tutorial::TutorialType stage) {
    Services::Events::ChangeTutorialStageEvent event;
    event.TutorType = stage;
    Services::Events::EventBus<Services::Events::ChangeTutorialStageEvent>::RaiseRegistrationInfo(event);
}

}  // namespace Gameplay::Tutorial::FSM
