#pragma once
// The level driver of the tutorial level: built like an ordinary level, with the tutorial's lesson
// state machine on top, but the bot is never started, and stopping play (on a win or a loss)
// records the tutorial as done.
#include "Gameplay/GameProcess.h"
#include "Gameplay/Tutorial/GameTutorial.h"

#include <memory>

namespace Gameplay {

class GameTutorialProcess : public GameProcess {
public:
    using GameProcess::GameProcess;

    void Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
              const DataManager& dataManager) override;
    void StartGame() override;
    void StopGame() override;

private:
    std::unique_ptr<Tutorial::GameTutorial> _gameTutorial;
};

}  // namespace Gameplay
