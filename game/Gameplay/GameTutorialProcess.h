#pragma once
// The level driver of the tutorial level: built like an ordinary level, with the tutorial's lesson
// state machine on top, but the bot is never started, and stopping play (on a win or a loss)
// records the tutorial as done. The level's statistics run as in any level, so its end screen
// tells what happened.
//
// While it is played, the pause menu's "Skip tutorial" (PressSkipTutorialEvent) stops it, counts
// the tutorial as seen (but not won: no summary, no reward) and opens the level Play would open.
#include "Gameplay/GameProcess.h"
#include "Gameplay/Tutorial/GameTutorial.h"
#include "Services/Events/GameEvents.h"

#include <memory>

namespace Gameplay {

class GameTutorialProcess : public GameProcess {
public:
    using GameProcess::GameProcess;

    void Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
              const DataManager& dataManager) override;
    void StartGame() override;
    void StopGame() override;

    void OnSkipTutorialHandler(const Services::Events::PressSkipTutorialEvent& evt);
    void OnDestroy() override;

private:
    std::unique_ptr<Tutorial::GameTutorial> _gameTutorial;
};

}  // namespace Gameplay
