// Screen switching on level events, and the pause answer.
#include "Gameplay/UI/GameViewController.h"

#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"

#include <array>

namespace Gameplay::UI {

namespace {
using namespace Services::Events;
}  // namespace

void GameViewController::SetScreens(const Screens& screens) {
    _menuScreen = screens.MenuScreen;
    _inGameScreen = screens.InGameScreen;
    _winScreen = screens.WinScreen;
    _loseScreen = screens.LoseScreen;
}

void GameViewController::Init() {
    EventBus<StartGameEvent>::AddListener(this, &GameViewController::OnStartGameHandler);
    EventBus<GameCompletedEvent>::AddListener(this, &GameViewController::ShowWinScreen);
    EventBus<GameLoseEvent>::AddListener(this, &GameViewController::ShowLoseScreen);
    EventBus<ShowTutorialEvent>::AddListener(this, &GameViewController::ShowTutorScreen);
    EventBus<HideTutorialEvent>::AddListener(this, &GameViewController::HideTutorScreen);
    EventBus<PressPauseEvent>::AddListener(this, &GameViewController::OnPressPauseHandler);

    const std::array<Screen::GameScreen*, 4> screens{_menuScreen.Get(), _inGameScreen.Get(), _winScreen.Get(),
                                                     _loseScreen.Get()};
    for (Screen::GameScreen* screen : screens)
        if (screen) screen->GetGameObject().SetActive(true);
    for (Screen::GameScreen* screen : screens)
        if (screen) screen->Init();
    if (_menuScreen) _menuScreen->Show();
    for (Screen::GameScreen* screen : ScreensAfterMenu())
        if (screen) screen->Hide();
}

void GameViewController::Clear() {
    EventBus<StartGameEvent>::RemoveListener(this, &GameViewController::OnStartGameHandler);
    EventBus<GameLoseEvent>::RemoveListener(this, &GameViewController::ShowLoseScreen);
    EventBus<GameCompletedEvent>::RemoveListener(this, &GameViewController::ShowWinScreen);
    EventBus<ShowTutorialEvent>::RemoveListener(this, &GameViewController::ShowTutorScreen);
    EventBus<HideTutorialEvent>::RemoveListener(this, &GameViewController::HideTutorScreen);
    EventBus<PressPauseEvent>::RemoveListener(this, &GameViewController::OnPressPauseHandler);
    for (Screen::GameScreen* screen : ScreensAfterMenu())
        if (screen) screen->Clear();
    _gamePause.Resume();
}

void GameViewController::OnStartGameHandler(const StartGameEvent&) {
    SwitchScreens(_menuScreen.Get(), _inGameScreen.Get());
}

void GameViewController::ShowWinScreen(const GameCompletedEvent&) {
    SwitchScreens(_inGameScreen.Get(), _winScreen.Get());
}

void GameViewController::ShowLoseScreen(const GameLoseEvent&) { SwitchScreens(_inGameScreen.Get(), _loseScreen.Get()); }

// The hints come over the in-game screen, which stays: the lessons teach the numbers its counters
// show, and its pause button is the tutorial's way to pause and out.
void GameViewController::ShowTutorScreen(const ShowTutorialEvent&) {
    SwitchScreens(nullptr, _menuScreen.Get());
    if (_menuScreen) _menuScreen->ShowTutor();
}

void GameViewController::HideTutorScreen(const HideTutorialEvent&) {
    if (_menuScreen) _menuScreen->HideTutor();
}

// Only the in-game screen has the pause block panel that tells the player the game is paused; on
// the win and lose screens a pause (Escape) would freeze the game with nothing on screen saying
// so, so it is refused there. A paused game always resumes.
void GameViewController::OnPressPauseHandler(const PressPauseEvent&) {
    const bool isPausePanelShowable = _inGameScreen && _inGameScreen->IsSubscribed();  // subscribed while shown
    if (!_gamePause.IsPaused() && !isPausePanelShowable) return;
    _gamePause.Toggle();
}

std::array<Screen::GameScreen*, 3> GameViewController::ScreensAfterMenu() const {
    return {_inGameScreen.Get(), _winScreen.Get(), _loseScreen.Get()};
}

void GameViewController::SwitchScreens(Screen::GameScreen* hidden, Screen::GameScreen* shown) {
    if (hidden) hidden->Hide();
    if (shown) shown->Show();
}

}  // namespace Gameplay::UI
