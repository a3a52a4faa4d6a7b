// Showing and hiding a screen, and its listener bookkeeping.
#include "Gameplay/UI/Screen/GameScreen.h"

#include "engine/core/GameObject.h"

namespace Gameplay::UI::Screen {

void GameScreen::Init() { DisableAllChildElements(); }

void GameScreen::Clear() {
    // The flag stays as it was, so after a Clear a later Show attaches nothing until a Hide has
    // reset it.
    if (isSubscribed) Unsubscribe();
    StopAwaitingLoad();
}

void GameScreen::Hide() {
    if (isSubscribed) Unsubscribe();
    StopAwaitingLoad();
    EnableMainElements(false);
    isSubscribed = false;
}

void GameScreen::Show() {
    if (!isSubscribed) Subscribe();
    EnableMainElements(true);
    isSubscribed = true;
}

void GameScreen::OnSceneLoadFailed(const Services::Events::SceneLoadFailedEvent&) {
    // Detaching first makes this answer one press only: RaisePressOnce attaches it again for the
    // next one. The button is then forgotten, so a failure is never answered with a stale button.
    StopAwaitingLoad();
    if (_pressedButton) _pressedButton->SetInteractable(true);
    _pressedButton = nullptr;
}

void GameScreen::StopAwaitingLoad() {
    // RaisePressOnce also calls this just before it attaches, so repeated presses leave one
    // listener.
    Services::Events::EventBus<Services::Events::SceneLoadFailedEvent>::RemoveListener(this,
                                                                                       &GameScreen::OnSceneLoadFailed);
}

void GameScreen::DisableAllChildElements() {
    for (const auto& child : GetGameObject().Children()) child->SetActive(false);
}

}  // namespace Gameplay::UI::Screen
