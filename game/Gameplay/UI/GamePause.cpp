// Pausing and resuming the game clock.
#include "Gameplay/UI/GamePause.h"

#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Time.h"

namespace Gameplay::UI {

// Holds no paused flag of its own: the engine clock is the single source, so Toggle and Resume act
// on its current state. Both go through SetPaused, which changes the clock before raising the
// event.
void GamePause::Toggle() { SetPaused(!IsPaused()); }

void GamePause::Resume() {
    // Without this test a running game would announce a pause change that never happened.
    if (IsPaused()) SetPaused(false);
}

bool GamePause::IsPaused() const { return Engine::Time::IsPaused(); }

void GamePause::SetPaused(bool isPaused) {
    Engine::Time::SetPaused(isPaused);
    Services::Events::ChangeGamePauseEvent event;
    event.IsPaused = isPaused;
    Services::Events::EventBus<Services::Events::ChangeGamePauseEvent>::RaiseRegistrationInfo(event);
}

}  // namespace Gameplay::UI
