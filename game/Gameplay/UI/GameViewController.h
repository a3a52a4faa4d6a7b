#pragma once
// Owns the level's four screens (menu, in-game, win, lose) and switches between them in answer to
// the level flow's events; in the tutorial level the menu screen with the hints shows along with
// the in-game screen. It also answers the in-game screen's pause button (and Escape):
// PressPauseEvent pauses or resumes the game, pausing only while the in-game screen, with its
// pause panel, is shown. The level driver calls Init when the level scene starts and Clear
// when it is destroyed.
#include "Gameplay/UI/GamePause.h"
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/Screen/MenuScreen.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace Gameplay::UI {

class GameViewController : public Engine::Component {
public:
    struct Screens {
        Engine::Ref<Screen::MenuScreen> MenuScreen;
        Engine::Ref<Screen::GameScreen> InGameScreen;
        Engine::Ref<Screen::GameScreen> WinScreen;
        Engine::Ref<Screen::GameScreen> LoseScreen;
    };
    // The screens, set once by the recipe.
    void SetScreens(const Screens& screens);

    // Listens to the level flow, initialises every screen and shows the menu alone.
    void Init();
    // Stops listening, detaches the screens' listeners and resumes a paused game.
    void Clear();

    void OnStartGameHandler(const Services::Events::StartGameEvent& evt);
    void ShowWinScreen(const Services::Events::GameCompletedEvent& evt);
    void ShowLoseScreen(const Services::Events::GameLoseEvent& evt);
    void ShowTutorScreen(const Services::Events::ShowTutorialEvent& evt);
    void HideTutorScreen(const Services::Events::HideTutorialEvent& evt);
    void OnPressPauseHandler(const Services::Events::PressPauseEvent& evt);

private:
    // The in-game, win and lose screens: the ones with listeners of their own.
    std::array<Screen::GameScreen*, 3> ScreensAfterMenu() const;
    static void SwitchScreens(Screen::GameScreen* hidden, Screen::GameScreen* shown);

    Engine::Ref<Screen::MenuScreen> _menuScreen;
    Engine::Ref<Screen::GameScreen> _inGameScreen;
    Engine::Ref<Screen::GameScreen> _winScreen;
    Engine::Ref<Screen::GameScreen> _loseScreen;
    GamePause _gamePause;
};

}  // namespace Gameplay::UI
