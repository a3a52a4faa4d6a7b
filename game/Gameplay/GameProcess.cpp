// Building, running and tearing down an ordinary level.
#include "Gameplay/GameProcess.h"

#include "Gameplay/AI/TacticalBot.h"
#include "Gameplay/Units/UnitDrawing.h"
#include "Services/Data/Player/PlayerDifficulty.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Gameplay {

// Only stores what it is given. The level's parts are built by Init, and until that has finished
// the frame methods return without doing anything.
GameProcess::GameProcess(Player::TouchInputHandler& inputHandler, Map::MapController& mapController,
                         Engine::GameObject& inGameUITransform, GameCamera::CameraController cameraController)
    : _inputHandler(inputHandler),
      _mapController(mapController),
      _inGameUITransform(inGameUITransform),
      _cameraController(std::move(cameraController)) {}

// The drag feedback reads the player controller: it lets go of it before the controller goes.
GameProcess::~GameProcess() {
    if (_dragFeedback) _dragFeedback->Clear();
}

// Completion is announced after Setup has returned, so listeners to the initialize event find
// every part in place; if Setup throws, the process stays uninitialised.
void GameProcess::Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
                       const DataManager& dataManager) {
    Setup(config, levelSettings, dataManager);
    InitCompleted();
}

// The order follows the dependencies: the cameras and the effect factory come before the visual
// effects, the unit factory before the map, and the map before the statistics, bots, player and
// sounds that are built on it.
void GameProcess::Setup(const GameProcessConfig& config, const LevelSettings& levelSettings,
                        const DataManager& dataManager) {
    // Stored first, because the constructors below are handed parts of _config and not of the
    // argument.
    _config = config;
    _dataManager = dataManager;
    _playerRace = levelSettings.PlayerRace;
    _opponentRaces = levelSettings.AIRaces;
    // Throws when the gameplay or main camera is missing, which stops the setup before any pool is
    // built.
    _cameraController.Init();
    _vibrationFXController = std::make_unique<FX::VibrationFXController>();
    _vfxFactory = std::make_unique<Factories::VfxFactory>(_config.VfxSettings);
    _visualFXController = std::make_unique<FX::VisualFXController>(_cameraController.WinCameraTransform(), *_vfxFactory,
                                                                   _config.VfxSettings, _config.Races);
    _entityManager = std::make_unique<Level::GameEntity::GameEntityManager>();
    _unitFactory = std::make_unique<Factories::UnitFactory>(_config.FactorySettings, levelSettings.UnitPoolPeaks,
                                                            Units::UnitDrawing::IsOn());
    _mapController->Init(_config.MapSettings, levelSettings.LevelNodeStatsSettings, *_unitFactory,
                         _inGameUITransform->GetTransform(), levelSettings.PlayerRace);
    _mapController->SetWinnerEvent().Add(this, &GameProcess::OnSetWinnerHandler);
    _mapMoments = Engine::GameObject::Create("[FX - Map moments]").AddComponent<FX::MapMomentsFX>();
    // WinCameraTransform gives the gameplay camera's transform despite its name, and that object
    // is the one that carries CameraMotion.
    _mapMoments->Init(*_mapController, _config.MapSettings, _playerRace,
                      _cameraController.WinCameraTransform().GetGameObject().GetComponent<GameCamera::CameraMotion>());
    _statistics = std::make_unique<LevelStatistics>(*_mapController, _playerRace, OpponentRace());
    for (Core::RaceType race : _opponentRaces) _bots.push_back(CreateOpponent(race));
    _player = std::make_unique<Player::PlayerController>(*_inputHandler, *_mapController,
                                                         Map::NodeRange(_mapController->Nodes()),
                                                         levelSettings.PlayerRace, _config.PlayerSettings);
    _soundFXController = std::make_unique<FX::SoundFXController>(*_mapController, *_player, levelSettings.PlayerRace);
    // The drag feedback and the refusal view are optional; a level without them runs the same.
    if (_dragFeedback) _dragFeedback->Setup(*_player, *_mapController);
    if (_refusalView) _refusalView->Setup(*_mapController, _config.MapSettings);
    Engine::Tweens::Init(true, true, true, TWEEN_CAPACITY, TWEEN_SEQUENCE_CAPACITY);
}

std::unique_ptr<AI::IOpponent> GameProcess::CreateOpponent(Core::RaceType race) {
    using Services::Data::GameSettings::Difficulty;
    // The level's own difficulty wins over the player's stored one. The stored value is read
    // either way, since value_or evaluates its argument first.
    const Difficulty difficulty = _difficulty.value_or(Services::Data::Player::PlayerDifficulty::Stored());
    // Kept for DifficultyCaption, which stays empty in a level that creates no opponents.
    _playedDifficulty = difficulty;
    if (difficulty == Difficulty::EASY) {
        auto bot = std::make_unique<AI::Bot>(_config.BotSettings, *_mapController, race);
        // Remembers the first easy bot only, without owning it: the bot itself belongs to _bots
        // once it is returned to Setup.
        if (!_easyBot) _easyBot = bot.get();
        return bot;
    }
    const auto& settings = _config.DifficultySettings;
    // Whatever is neither EASY nor HARD plays with the normal settings.
    return std::make_unique<AI::TacticalBot>(difficulty == Difficulty::HARD ? settings.Hard : settings.Normal,
                                             *_mapController, race);
}

void GameProcess::InitCompleted() {
    // Set before the event, so a listener that calls back in already finds the process
    // initialised.
    _isInit = true;
    _onInitializeEvent.Invoke();
}

// The statistics start first, so their clock covers everything the player and the bots do.
void GameProcess::StartGame() {
    if (_statistics) _statistics->Start(Engine::Time::Now());
    if (_player) _player->Active();
    // With the bots switched off there is no concession and no time limit either, because both are
    // made in StartOpponents.
    if (!_bots.empty() && _isBotEnabled) StartOpponents();
}

// A bot that concedes gives the level to the player, which only holds while it is the one opponent.
void GameProcess::StartOpponents() {
    const auto& rules = _config.DecisionSettings;
    if (_opponentRaces.size() == 1) _concession.emplace(rules, *_mapController, _playerRace, OpponentRace());
    // The limit counts from this moment and not from Init, so time spent between the two is not
    // charged.
    _timeLimit.emplace(rules.TimeLimit, Engine::Time::Now(), *_mapController, _playerRace, _opponentRaces);
    for (auto& bot : _bots) bot->Active();
}

// Stops the players' decisions only. The map and the entities go on updating in OnFrame, and
// everything is kept until Clear.
void GameProcess::StopGame() {
    if (_player) _player->Disable();
    for (auto& bot : _bots) bot->Disable();
}

// The effects, the players and the statistics let go before the map they were built on is cleared.
// Each part is checked for null, so clearing a level that was never set up skips the missing ones.
void GameProcess::Clear() {
    if (_entityManager) _entityManager->Clear();
    if (_vibrationFXController) _vibrationFXController->Clear();
    if (_visualFXController) _visualFXController->Clear();
    if (_soundFXController) _soundFXController->Clear();
    if (_mapMoments) _mapMoments->Clear();
    if (_dragFeedback) _dragFeedback->Clear();
    if (_player) _player->Clear();
    for (auto& bot : _bots) bot->Clear();
    // From here on Report returns an empty report, so the result has to be read before Clear.
    _statistics.reset();
    if (_mapController) _mapController->Clear();
    Engine::Tweens::KillAll();
}

// Entities move first, then the map, and the statistics come last so that they see the state this
// frame ended in.
void GameProcess::OnFrame() {
    if (!_isInit) return;
    if (_entityManager) _entityManager->OnUpdate();
    _mapController->OnUpdate();
    if (_statistics) _statistics->OnFrame(Engine::Time::Now());
}

std::string GameProcess::DifficultyCaption() const {
    return _playedDifficulty ? Services::Data::Player::PlayerDifficulty::Caption(*_playedDifficulty) : std::string();
}

const Core::LevelReport& GameProcess::Report() const {
    // The method returns a reference, so the empty report has to outlive the call; being static,
    // it does.
    static const Core::LevelReport none;
    return _statistics ? _statistics->Report() : none;
}

void GameProcess::OnPhysicsStep() {
    if (_isInit && _entityManager) _entityManager->OnFixedUpdate();
}

void GameProcess::OnLateFrame() {
    if (!_isInit) return;
    if (_entityManager) _entityManager->OnLateUpdate();
    // This check comes before the concession and the time limit, so a player who is already out
    // loses before either of those rules is looked at in the same frame.
    EndLevelWhenPlayerIsOut();
    const float now = Engine::Time::Now();
    if (_concession) _concession->OnFrame(now);
    if (_timeLimit) _timeLimit->OnFrame(now);
}

void GameProcess::EndLevelWhenPlayerIsOut() {
    // Owning no node is not yet defeat: with 5 units still on their way the player may take a
    // node, so the level waits until none are in flight.
    if (_mapController->IsWinnerExist() || _mapController->OwnsNodes(_playerRace) ||
        _mapController->UnitsInFlight(_playerRace) > 0)
        return;
    _mapController->DecideWinner(LeadingOpponent());
}

// Picks the opponent with the most units among those that own a node. With counts of 12, 30 and 30
// the second race wins, since a tie keeps the earlier one. If no opponent owns a node, the result
// is OpponentRace().
Core::RaceType GameProcess::LeadingOpponent() const {
    Core::RaceType leader = OpponentRace();
    // Starting below zero lets a race that owns a node but has 0 units still become the leader.
    int leaderUnits = -1;
    for (Core::RaceType race : _opponentRaces) {
        if (!_mapController->OwnsNodes(race)) continue;
        const int units = _mapController->GetUnitsCount(race);
        if (units > leaderUnits) {
            leader = race;
            leaderUnits = units;
        }
    }
    return leader;
}

void GameProcess::OnSetWinnerHandler(Core::RaceType raceType) {
    // Unsubscribing first means the result is handled once, even if a winner is announced again.
    _mapController->SetWinnerEvent().Remove(this, &GameProcess::OnSetWinnerHandler);
    // The statistics stop before the events below, so listeners that read the report get the final
    // one.
    if (_statistics) _statistics->Stop(Engine::Time::Now());
    if (raceType == _playerRace) {
        _onLevelCompletedEvent.Invoke();
        _visualFXController->ShowWinVFX();
    } else {
        _onLevelFailureEvent.Invoke();
    }
}

}  // namespace Gameplay
