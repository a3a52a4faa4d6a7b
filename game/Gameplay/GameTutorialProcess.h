#pragma once
// The level driver of the tutorial level: built like an ordinary level, but the bot is never
// started, and stopping play (on a win or a loss) records the tutorial as done.
#include "Gameplay/GameProcess.h"

namespace Gameplay {

class GameTutorialProcess : public GameProcess {
public:
    using GameProcess::GameProcess;

    void StartGame() override;
    void StopGame() override;
};

} // namespace Gameplay
