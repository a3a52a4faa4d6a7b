// Showing and hiding a screen, and its listener bookkeeping.
#include "Gameplay/UI/Screen/GameScreen.h"

#include "engine/core/GameObject.h"

namespace Gameplay::UI::Screen {

void GameScreen::Init() { DisableAllChildElements(); }

void GameScreen::Clear() {
    if (isSubscribed) Unsubscribe();
}

void GameScreen::Hide() {
    if (isSubscribed) Unsubscribe();
    EnableMainElements(false);
    isSubscribed = false;
}

void GameScreen::Show() {
    if (!isSubscribed) Subscribe();
    EnableMainElements(true);
    isSubscribed = true;
}

void GameScreen::DisableAllChildElements() {
    for (const auto& child : GetGameObject().Children()) child->SetActive(false);
}

} // namespace Gameplay::UI::Screen
