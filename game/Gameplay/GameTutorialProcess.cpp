// The tutorial level's start, stop and skip.
#include "Gameplay/GameTutorialProcess.h"

#include "Services/Events/EventBus.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

namespace Gameplay {

namespace {
using SkipBus = Services::Events::EventBus<Services::Events::PressSkipTutorialEvent>;
}  // namespace

void GameTutorialProcess::Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
                               const DataManager& dataManager) {
    // Setup has to come first: it builds the level that the lesson's map and _playerRace are taken
    // from. InitCompleted comes last, so the lesson already exists when the level is announced as
    // built.
    Setup(config, levelSettings, dataManager);
    _gameTutorial =
        std::make_unique<Tutorial::GameTutorial>(static_cast<::IMapControllerInfo&>(*_mapController), _playerRace);
    InitCompleted();
}

void GameTutorialProcess::StartGame() {
    _gameTutorial->ActiveAsync();
    // The flag must be cleared before the base StartGame, which reads it to decide whether the
    // bots are set going.
    SetBotEnabled(false);
    GameProcess::StartGame();
    SkipBus::AddListener(this, &GameTutorialProcess::OnSkipTutorialHandler, false);
}

// Reached both when play ends normally and from the skip handler, so either way the tutorial is
// recorded as completed.
void GameTutorialProcess::StopGame() {
    SkipBus::RemoveListener(this, &GameTutorialProcess::OnSkipTutorialHandler);
    GameProcess::StopGame();
    _gameTutorial->Disable();
    _dataManager.LevelTutorial.GameTutorialCompleted();
}

void GameTutorialProcess::OnSkipTutorialHandler(const Services::Events::PressSkipTutorialEvent&) {
    // Stopping first means the tutorial is already recorded when the scene to open is looked up.
    // With no loader or no scene data, the level just stays stopped.
    StopGame();
    auto* loader = GetComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    const auto* scenes = Services::Scenes::SceneDataManagerUnique::Instance();
    if (loader && scenes) loader->LoadSceneAsync(scenes->GetLastSaveScene(), false);
}

// Covers a level destroyed without StopGame, which would leave the bus holding a handler of a dead
// object.
void GameTutorialProcess::OnDestroy() { SkipBus::RemoveListener(this, &GameTutorialProcess::OnSkipTutorialHandler); }

}  // namespace Gameplay
