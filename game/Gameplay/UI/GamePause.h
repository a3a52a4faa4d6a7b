#pragma once
// The game's pause: stopping the game clock freezes every gameplay timer, task delay, routine and
// tween of the level at once, while the application clock (loading screen) runs on. Every change
// is announced with ChangeGamePauseEvent so the in-game screen can show its pause block panel.
namespace Gameplay::UI {

class GamePause {
public:
    // Pauses a running game, resumes a paused one.
    void Toggle();
    // Resumes if paused; a level that ends must never leave the next scene frozen.
    void Resume();
    bool IsPaused() const;

private:
    static void SetPaused(bool isPaused);
};

}  // namespace Gameplay::UI
