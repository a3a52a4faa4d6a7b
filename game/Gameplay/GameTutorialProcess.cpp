// The tutorial level's start and stop.
#include "Gameplay/GameTutorialProcess.h"

namespace Gameplay {

// Adds the lesson to an ordinary level and ties it to the start and stop of play. It is created
// before InitCompleted because a listener may start the game at once, and StartGame uses it
// unchecked.
void GameTutorialProcess::Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
                               const DataManager& dataManager) {
    Setup(config, levelSettings, dataManager);
    _gameTutorial = std::make_unique<Tutorial::GameTutorial>(static_cast<::IMapControllerInfo&>(*_mapController));
    InitCompleted();
}

void GameTutorialProcess::StartGame() {
    // The base StartGame is not called, so the statistics never start either and the report keeps
    // zero totals.
    _gameTutorial->ActiveAsync();
    if (_player) _player->Active();
}

void GameTutorialProcess::StopGame() {
    GameProcess::StopGame();
    _gameTutorial->Disable();
    _dataManager.LevelTutorial.GameTutorialCompleted();
}

}  // namespace Gameplay
