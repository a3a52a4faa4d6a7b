// Back, one screen at a time, by the screens' own buttons.
#include "BackNavigation.h"

#include "Gameplay/GameProcess.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

// Tries the buttons of the screen on show first, "stay" before "back", and stops at the first that
// takes the click. Only when neither does is the level asked, by looking for a GameProcess under
// the active scene's roots. Outside a level the answer is false, which leaves the page to go back.
bool BackNavigation::GoBack() {
    if (Press("stay") || Press("back")) return true;
    if (!InLevel()) return false;
    const bool wasPaused = Engine::Time::IsPaused();
    Services::Events::EventBus<Services::Events::PressPauseEvent>::RaiseRegistrationInfo({});
    // Paused neither before nor after the event means no pause menu opened or closed, so
    // "mainmenu" is pressed.
    if (!wasPaused && !Engine::Time::IsPaused()) Press("mainmenu");  // a level's end has no pause
    return true;
}

bool BackNavigation::Press(const char* press) {
    Engine::Button* button = Simulation::ActionPlayer::ShownButton(press);
    return button && button->TryClick();
}

bool BackNavigation::InLevel() {
    const Engine::Scene* scene = Engine::World::Current().Scenes().ActiveScene();
    if (!scene) return false;
    for (const auto& root : scene->Roots())
        if (root->GetComponentInChildren<Gameplay::GameProcess>()) return true;
    return false;
}
