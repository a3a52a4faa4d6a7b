// The tutorial level's start and stop.
#include "Gameplay/GameTutorialProcess.h"

namespace Gameplay {

void GameTutorialProcess::StartGame() {
    if (_player) _player->Active();
}

void GameTutorialProcess::StopGame() {
    GameProcess::StopGame();
    _dataManager.LevelTutorial.GameTutorialCompleted();
}

} // namespace Gameplay
