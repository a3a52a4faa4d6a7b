#pragma once
// The level driver of an ordinary level. Setup builds every per-level object (camera fit, haptics,
// effects, tick dispatcher, unit factory, the map's initialisation, one bot per bot race of the
// level, the player controller and the sound effects) and owns the plain ones until its scene
// goes; the engine's frame callbacks then drive the tick dispatcher and the map. The map's winner
// becomes OnLevelCompletedEvent when it is the player's race and OnLevelFailureEvent otherwise (a
// bot's race, or NEUTRAL when only neutral nodes are left); a level is decided once. A level with an opponent that plays is also decided at the time limit
// (DecisionSettings), and a two-sided one when the opponent concedes, so none stalls.
#include "Gameplay/AI/Bot.h"
#include "Gameplay/AI/Concession.h"
#include "Gameplay/AI/IOpponent.h"
#include "Gameplay/BaseGameProcess.h"
#include "Gameplay/FX/MapMomentsFX.h"
#include "Gameplay/FX/SoundFXController.h"
#include "Gameplay/FX/VibrationFXController.h"
#include "Gameplay/FX/VisualFXController.h"
#include "Gameplay/Factories/UnitFactory.h"
#include "Gameplay/Factories/VfxFactory.h"
#include "Gameplay/GameCamera/CameraController.h"
#include "Gameplay/Level/GameEntity/GameEntityManager.h"
#include "Gameplay/Level/TimeLimit.h"
#include "Gameplay/LevelStatistics.h"
#include "Gameplay/Map/MapController.h"
#include "Gameplay/Player/PlayerController.h"
#include "Gameplay/Player/TouchInputHandler.h"
#include "Gameplay/UI/Gesture/DragFeedbackView.h"
#include "Gameplay/UI/Gesture/RefusalView.h"
#include "Services/Data/GameSettings/Difficulty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace Gameplay {

class GameProcess : public BaseGameProcess {
public:
    static constexpr int TWEEN_CAPACITY = 500;
    static constexpr int TWEEN_SEQUENCE_CAPACITY = 50;

    // The scene's touch input, its map, the parent of the per-node overlays and the camera set-up.
    GameProcess(Player::TouchInputHandler& inputHandler, Map::MapController& mapController,
                Engine::GameObject& inGameUITransform, GameCamera::CameraController cameraController);
    ~GameProcess() override;

    Engine::Signal<>& OnInitializeEvent() override { return _onInitializeEvent; }
    Engine::Signal<>& OnLevelCompletedEvent() override { return _onLevelCompletedEvent; }
    Engine::Signal<>& OnLevelFailureEvent() override { return _onLevelFailureEvent; }

    // Setup, then the level counts as built and OnInitializeEvent is raised.
    void Init(const GameProcessConfig& config, const LevelSettings& levelSettings,
              const DataManager& dataManager) override;
    void StartGame() override;
    void StopGame() override;
    void Clear() override;
    const Core::LevelReport& Report() const override;
    std::string DifficultyCaption() const override;

    bool IsInit() const { return _isInit; }
    // The race the player plays, once the level is built.
    Core::RaceType PlayerRace() const { return _playerRace; }
    // Whether StartGame sets the bot going (it does unless told otherwise before the level
    // starts); a simulated run keeps it idle to see what the player's own moves do.
    void SetBotEnabled(bool enabled) { _isBotEnabled = enabled; }
    // The views that answer the player's gestures: the drag, given the player controller once the
    // level is built, and the refusal marks, given the map. A level without them draws neither.
    void SetGestureFeedback(UI::Gesture::DragFeedbackView& drag, UI::Gesture::RefusalView& refusals) {
        _dragFeedback = drag;
        _refusalView = refusals;
    }
    // The difficulty the level is built at, before Init: a simulated run names its own; without
    // it the level plays the one the player chose (PlayerDifficulty).
    void SetDifficulty(std::optional<Services::Data::GameSettings::Difficulty> difficulty) { _difficulty = difficulty; }
    // Whether the level has an opponent that plays (none in the tutorial), and the races of its
    // bots, in the order the level names them; the first is the opponent a two-sided view shows.
    bool HasOpponent() const { return !_bots.empty(); }
    const std::vector<Core::RaceType>& OpponentRaces() const { return _opponentRaces; }
    Core::RaceType OpponentRace() const {
        return _opponentRaces.empty() ? Core::RaceType::NONE : _opponentRaces.front();
    }
    // The easy bot of the first bot race, once the level is built at EASY (none in the tutorial nor
    // at a harder difficulty).
    AI::Bot* GetBot() const { return _easyBot; }
    // The unit and effect factories, once the level is built.
    const Factories::UnitFactory* GetUnitFactory() const { return _unitFactory.get(); }
    const Factories::VfxFactory* GetVfxFactory() const { return _vfxFactory.get(); }

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

protected:
    void Setup(const GameProcessConfig& config, const LevelSettings& levelSettings, const DataManager& dataManager);
    void InitCompleted();

    Engine::Ref<Player::TouchInputHandler> _inputHandler;
    Engine::Ref<Map::MapController> _mapController;
    Engine::Ref<Engine::GameObject> _inGameUITransform;
    GameCamera::CameraController _cameraController;
    std::unique_ptr<Level::GameEntity::GameEntityManager> _entityManager;
    GameProcessConfig _config;
    DataManager _dataManager;
    std::unique_ptr<Factories::VfxFactory> _vfxFactory;
    std::unique_ptr<FX::VisualFXController> _visualFXController;
    std::unique_ptr<FX::VibrationFXController> _vibrationFXController;
    Engine::Ref<FX::MapMomentsFX> _mapMoments;
    std::unique_ptr<Factories::UnitFactory> _unitFactory;
    std::unique_ptr<Player::PlayerController> _player;
    Engine::Ref<UI::Gesture::DragFeedbackView> _dragFeedback;
    Engine::Ref<UI::Gesture::RefusalView> _refusalView;
    std::vector<std::unique_ptr<AI::IOpponent>> _bots;  // one per race of _opponentRaces
    AI::Bot* _easyBot = nullptr;
    std::optional<Services::Data::GameSettings::Difficulty> _difficulty;
    std::optional<Services::Data::GameSettings::Difficulty> _playedDifficulty;  // once the opponent is built
    std::optional<AI::Concession> _concession;
    std::optional<Level::TimeLimit> _timeLimit;
    std::unique_ptr<LevelStatistics> _statistics;
    std::unique_ptr<FX::SoundFXController> _soundFXController;  // after the player and map it hears
    Core::RaceType _playerRace = Core::RaceType::NONE;
    std::vector<Core::RaceType> _opponentRaces;
    bool _isInit = false;
    bool _isBotEnabled = true;

private:
    void OnSetWinnerHandler(Core::RaceType raceType);
    // The bot of the difficulty the level is played at, for `race`.
    std::unique_ptr<AI::IOpponent> CreateOpponent(Core::RaceType race);
    // Sets the bots going, with the rules that decide a level they stall.
    void StartOpponents();
    // A player without nodes and without units in the air can never come back: the level is
    // lost at that frame, not once the bots have fought it out and taken every neutral node as
    // well. The winner named is the bot race ahead (LeadingOpponent).
    void EndLevelWhenPlayerIsOut();
    // The bot race with the most units on its nodes among those still owning nodes; with one bot,
    // or when no bot owns a node, the first bot race.
    Core::RaceType LeadingOpponent() const;

    Engine::Signal<> _onInitializeEvent;
    Engine::Signal<> _onLevelCompletedEvent;
    Engine::Signal<> _onLevelFailureEvent;
};

}  // namespace Gameplay
