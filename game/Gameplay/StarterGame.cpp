// Level start, the outcome of the level and the buttons of the win and lose screens.
#include "Gameplay/StarterGame.h"

#include "Gameplay/LevelStars.h"
#include "Services/Data/GameSettings/GameSettings.h"
#include "Services/Data/Player/RacePalette.h"
#include "Services/Events/EventBus.h"
#include "Services/Scenes/LevelTitle.h"
#include "engine/prefs/Prefs.h"

#include <stdexcept>

namespace Gameplay {

using namespace Services::Events;
using Services::Data::GameSettings::GameSettings;

namespace {

const Services::Data::GameSettings::GameProcessConfig& RootConfig() {
    const GameSettings* settings = GameSettings::Instance();
    if (!settings)
        throw std::logic_error("No GameSettings in the run: a level needs the persistent objects of the Boot scene");
    return settings->GameProcessConfig();
}

}  // namespace

StarterGame::StarterGame(BaseGameProcess& gameProcess, UI::GameViewController& gameViewController)
    : _gameProcess(gameProcess), _gameViewController(gameViewController) {}

Services::Scenes::SceneDataManagerUnique& StarterGame::SceneDataMgr() {
    auto* manager = Services::Scenes::SceneDataManagerUnique::Instance();
    if (!manager)
        throw std::logic_error(
            "No SceneDataManagerUnique in the run: a level needs the persistent objects of the Boot scene");
    return *manager;
}

// Sets the level up in an order the later steps rely on: the loader is found first because it
// names the scene to save, and the driver's Init comes after everything it is handed. Play doesn't
// start here but in InitHandler, once the driver raises its initialize event.
void StarterGame::OnFirstFrame() {
    EventBus<StartInitGameEvent>::RaiseRegistrationInfo({});
    _gameViewController->Init();
    _sceneLoader = GetComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    if (!_sceneLoader) throw std::logic_error("StarterGame needs a NextSceneLoaderWithLoadingScreen on its object");
    SceneDataMgr().SaveStartedScene(_sceneLoader->CurrentScene());
    // The level's colours as the player chose to see them (the colour-blind palette).
    const auto config = Services::Data::Player::RacePalette::Shown(RootConfig());
    const auto& levelSettings = SceneDataMgr().GetCurrentSceneLevelSettings();
    _parTime = levelSettings.ParTime;
    // Has to exist before Init, which is passed it. ReportLevelEnd also dereferences the optional
    // without a test and relies on this line having run.
    _dataManager.emplace();
    // The three handlers are added before Init so that a driver which finishes within that call is
    // still heard.
    _gameProcess->OnInitializeEvent().Add(this, &StarterGame::InitHandler);
    _gameProcess->OnLevelCompletedEvent().Add(this, &StarterGame::OnCompletedHandler);
    _gameProcess->OnLevelFailureEvent().Add(this, &StarterGame::OnGameFailureHandler);
    _gameProcess->Init(config, levelSettings, *_dataManager);
    EventBus<PressContinueEvent>::AddListener(this, &StarterGame::OnContinueHandler, false);
    EventBus<PressRestartEvent>::AddListener(this, &StarterGame::OnRestartHandler, false);
    EventBus<PressMainMenuEvent>::AddListener(this, &StarterGame::OnMainMenuHandler, false);
    EventBus<PressLevelSelectEvent>::AddListener(this, &StarterGame::OnLevelSelectHandler, false);
}

// The won and lost handlers and the button listeners are taken off first, so nothing raised while
// the view and the driver are being cleared can reach them and save progress or switch scenes.
void StarterGame::OnDestroy() {
    if (_gameProcess) {
        _gameProcess->OnLevelCompletedEvent().Remove(this, &StarterGame::OnCompletedHandler);
        _gameProcess->OnLevelFailureEvent().Remove(this, &StarterGame::OnGameFailureHandler);
    }
    EventBus<PressContinueEvent>::RemoveListener(this, &StarterGame::OnContinueHandler);
    EventBus<PressRestartEvent>::RemoveListener(this, &StarterGame::OnRestartHandler);
    EventBus<PressMainMenuEvent>::RemoveListener(this, &StarterGame::OnMainMenuHandler);
    EventBus<PressLevelSelectEvent>::RemoveListener(this, &StarterGame::OnLevelSelectHandler);
    if (_gameViewController) _gameViewController->Clear();
    if (_gameProcess) _gameProcess->Clear();
}

// Takes itself off before going on, so play starts once even if the driver raises the event again.
// Listeners get GameInitCompleteEvent before the driver's StartGame is called, and StartGameEvent
// after it.
void StarterGame::InitHandler() {
    _gameProcess->OnInitializeEvent().Remove(this, &StarterGame::InitHandler);
    EventBus<GameInitCompleteEvent>::RaiseRegistrationInfo({_sceneLoader->CurrentScene()});
    StartGame();
}

void StarterGame::StartGame() {
    _gameProcess->StartGame();
    EventBus<StartGameEvent>::RaiseRegistrationInfo({});
}

// A win is one save, made at once so that leaving on the win screen loses nothing: the level's
// record, the next place and the reward the win screen banks as it shows (the bus delivers
// GameCompletedEvent before Raise returns) are read afresh and committed together, so a run cut
// short keeps all of them or none.
void StarterGame::OnCompletedHandler() {
    _gameProcess->StopGame();
    Engine::Prefs::Transact([this] {
        // Set before the two events below, so a listener that asks NextLevelScene already gets the
        // next place; OnContinueHandler loads it later.
        _nextLevelScene = SceneDataMgr().SaveWonScene(_sceneLoader->CurrentScene());
        ReportLevelEnd(true);
        EventBus<GameCompletedEvent>::RaiseRegistrationInfo({});
    });
}

// Nothing is recorded here for a loss, and _nextLevelScene is left as it was. As after a win, the
// summary goes out before the event of the outcome, so a listener to both has the figures first.
void StarterGame::OnGameFailureHandler() {
    _gameProcess->StopGame();
    ReportLevelEnd(false);
    EventBus<GameLoseEvent>::RaiseRegistrationInfo({});
}

// Fills one summary for both outcomes; on a loss the stars and the campaign flag keep their
// defaults.
void StarterGame::ReportLevelEnd(bool isWin) {
    const auto& list = SceneDataMgr().Config();
    LevelSummaryEvent summary;
    summary.SceneName = _sceneLoader->CurrentScene();
    summary.Title = Services::Scenes::LevelTitle::Of(list, summary.SceneName);
    summary.IsWin = isWin;
    summary.ParTime = _parTime;
    summary.Difficulty = _gameProcess->DifficultyCaption();
    summary.Report = _gameProcess->Report();
    const bool isListed = SceneDataMgr().IsListedLevel(summary.SceneName);
    if (isListed) {
        // A copy of the record, taken before RecordWin below, so the summary carries the best from
        // before this win. With an earlier best of 90 and a win in 80, BestTime is 90 and
        // Report.Duration is 80.
        Services::Data::Player::LevelRecord best = _dataManager->LevelRecords.Get(summary.SceneName);
        summary.BestCurve = std::move(best.BestCurve);
        summary.BestTime = best.BestTime;
    }
    if (isWin) {
        summary.Stars = LevelStars::ForWin(summary.Report.Duration, _parTime);
        summary.IsCampaignComplete = Services::Scenes::LevelTitle::IsLastLevel(list, summary.SceneName);
        // A level outside the list is neither looked up above nor recorded here, though its win
        // still gets stars in the summary.
        if (isListed)
            _dataManager->LevelRecords.RecordWin(summary.SceneName, summary.Report.Duration, summary.Stars,
                                                 summary.Report.PlayerShares());
    }
    EventBus<LevelSummaryEvent>::RaiseRegistrationInfo(summary);
}

void StarterGame::OnMainMenuHandler(const PressMainMenuEvent&) { LoadScene(SceneDataMgr().GetAppStartScene()); }

// A restart loads the running scene again, so the level is set up afresh through OnFirstFrame
// rather than reset in place.
void StarterGame::OnRestartHandler(const PressRestartEvent&) { LoadScene(_sceneLoader->CurrentScene()); }

// Relies on a win in this run: only OnCompletedHandler fills the name.
void StarterGame::OnContinueHandler(const PressContinueEvent&) { LoadScene(_nextLevelScene); }

void StarterGame::OnLevelSelectHandler(const PressLevelSelectEvent&) {
    LoadScene(Services::Scenes::SceneDataManagerUnique::LEVEL_SELECT_SCENE);
}

void StarterGame::LoadScene(const std::string& sceneName) { _sceneLoader->LoadSceneAsync(sceneName, false); }

}  // namespace Gameplay
