// The bot's state switching and the agent values its states read.
#include "Gameplay/AI/Bot.h"

#include "Gameplay/AI/FSM/States/AttackState.h"
#include "Gameplay/AI/FSM/States/HexUpgradeState.h"
#include "Gameplay/AI/FSM/States/TroopAccumulationState.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"

#include <algorithm>

namespace Gameplay::AI {

namespace {

using Core::WarriorLevel;
using Units::Extensions::WarriorLevelExtension;

constexpr int32_t FIRST_TARGET_LEVEL = WarriorLevelExtension::ConvertLevelToInt(Core::WarriorLevel::STRONG);
constexpr int32_t LOWEST_LEVEL = WarriorLevelExtension::ConvertLevelToInt(Core::WarriorLevel::BASE);
constexpr int32_t HIGHEST_LEVEL = WarriorLevelExtension::ConvertLevelToInt(Core::WarriorLevel::TOP);

}  // namespace

Bot::Bot(BotSettings settings, Gameplay::Map::IMapController& mapController, Core::RaceType myRace)
    : _targetLevel(FIRST_TARGET_LEVEL), _settings(settings), _mapController(mapController), _myRace(myRace) {
    // The order matters: the constructor makes the front state current, so troop accumulation has
    // to be added first. The bot passes itself twice, once as the context switcher and once as the
    // agent.
    _allStates.push_back(std::make_unique<FSM::States::TroopAccumulationState>(*this, *this));
    _allStates.push_back(std::make_unique<FSM::States::HexUpgradeState>(*this, *this));
    _allStates.push_back(std::make_unique<FSM::States::AttackState>(*this, *this));
    _currentState = _allStates.front().get();
}

void Bot::Active() { StartCurrentState(); }

void Bot::Disable() {
    if (_currentState) _currentState->OnStop();
}

void Bot::Clear() {
    Disable();
    // States other than the current one are included, because a state already left can still have
    // a task waiting: a stop cancels its token but does not cut the wait short.
    for (const auto& state : _allStates) state->EndTasks();
}

int32_t Bot::UnitsNumber() const { return _mapController.GetUnitsCount(_myRace); }

void Bot::ChangeNextAction() {
    _nextActionType = _nextActionType == BotActionType::UPGRADE ? BotActionType::ATTACK : BotActionType::UPGRADE;
}

// At TOP the clamp gives the same level back, so further calls change nothing.
void Bot::UpdateTargetLevel() { _targetLevel = std::clamp(_targetLevel + 1, LOWEST_LEVEL, HIGHEST_LEVEL); }

void Bot::SwitchStateWhere(StateKindTest isKind) {
    const auto found =
        std::find_if(_allStates.begin(), _allStates.end(), [isKind](const auto& state) { return isKind(*state); });
    FSM::BaseState* next = found == _allStates.end() ? nullptr : found->get();
    // The old state is stopped while it is still current, so its run is cancelled before the next
    // state starts. The call often comes from inside that run, at its very end.
    if (_currentState) _currentState->OnStop();
    _currentState = next;
    if (next) StartCurrentState();
}

void Bot::StartCurrentState() {
    // The event goes first because OnStart runs the state's task up to its first wait, and a pass
    // that never waits switches state again inside this call. Raised afterwards, the events would
    // come in reverse order.
    _stateStartedEvent.Invoke(*_currentState);
    _currentState->OnStart();
}

}  // namespace Gameplay::AI
