#pragma once
// The easy opponent: a small state machine that plays one race against the player through the same
// map requests the player uses. It accumulates troops until its nodes hold enough units on
// average, then runs its next action (an upgrade pass or an attack pass, alternately, starting
// with an upgrade) and goes back to accumulating. Upgrade passes aim at a target level that starts
// at STRONG and rises by one, up to TOP, each time every bot node has reached it.
//
// A plain object owned by the level driver: Active() when play starts, Disable() when the level is
// decided, Clear() at clean-up. The bot owns its three states; it does not own the map.
#include "Core/RaceType.h"
#include "Gameplay/AI/BotActionType.h"
#include "Gameplay/AI/FSM/BaseState.h"
#include "Gameplay/AI/FSM/IContextSwitcher.h"
#include "Gameplay/AI/IAgent.h"
#include "Gameplay/AI/IOpponent.h"
#include "Gameplay/Map/IMapController.h"
#include "Services/Data/GameSettings/BotSettings.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gameplay::AI {

class Bot final : public FSM::IContextSwitcher, public IAgent, public IOpponent {
public:
    using BotSettings = Services::Data::GameSettings::BotSettings;

    // Builds the three states, the first (troop accumulation) current but not started.
    Bot(BotSettings settings, Gameplay::Map::IMapController& mapController, Core::RaceType myRace);

    // Starts the current state.
    void Active() override;
    // Stops the current state and leaves it current; the bot is not restarted afterwards.
    void Disable() override;
    // Stops the current state like Disable, and drops its waiting tasks so none resumes.
    void Clear() override;

    bool IsCanThrowToMyNodes() const override { return _settings.IsCanThrowToMyNodes; }
    Gameplay::Map::IMapController& Map() const override { return _mapController; }
    BotActionType NextActionType() const override { return _nextActionType; }
    int32_t UnitsNumber() const override;
    int32_t TargetLevel() const override { return _targetLevel; }
    int32_t UnitsPerNodeThreshold() const override { return _settings.UnitNumberActivateActionThreshold; }
    Core::RaceType MyRace() const override { return _myRace; }
    void ChangeNextAction() override;
    void UpdateTargetLevel() override;

    // The running state, or null after a switch to a kind the bot does not have.
    const FSM::BaseState* CurrentState() const { return _currentState; }
    // Raised as a state starts, before it acts: the bot's cycle, for traces of a run.
    Engine::Signal<const FSM::BaseState&>& StateStartedEvent() { return _stateStartedEvent; }

protected:
    void SwitchStateWhere(StateKindTest isKind) override;

private:
    BotActionType _nextActionType = BotActionType::UPGRADE;
    int32_t _targetLevel;
    BotSettings _settings;
    Gameplay::Map::IMapController& _mapController;
    Core::RaceType _myRace;
    std::vector<std::unique_ptr<FSM::BaseState>> _allStates;
    FSM::BaseState* _currentState = nullptr;
    Engine::Signal<const FSM::BaseState&> _stateStartedEvent;

    void StartCurrentState();
};

}  // namespace Gameplay::AI
