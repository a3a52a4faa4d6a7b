// Starting, switching and stopping the tutorial's lessons.
#include "Gameplay/Tutorial/GameTutorial.h"

#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"
#include "Gameplay/Tutorial/FSM/ShowHoldAndDragState.h"
#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include <algorithm>

namespace Gameplay::Tutorial {

namespace {
using Services::Events::EventBus;
}  // namespace

// Builds the lessons once and then moves a single non-owning pointer, _currentState, among them.
// ActiveAsync starts the front entry a frame later, so the order of insertion decides which lesson
// comes first; later switches search by type instead. Each lesson receives this object twice, as
// the switcher and as the tutorial it reads from.
GameTutorial::GameTutorial(IMapControllerInfo& mapInfo, Core::RaceType playerRace)
    : _mapInfo(mapInfo), _playerRace(playerRace) {
    _allStates.push_back(std::make_unique<FSM::ShowHoldAndDragState>(*this, *this));
    _allStates.push_back(std::make_unique<FSM::ShowUnitUpgradeState>(*this, *this));
    _allStates.push_back(std::make_unique<FSM::ShowGroupAttackState>(*this, *this));
}

GameTutorial::~GameTutorial() { _tasks.End(); }

void GameTutorial::ActiveAsync() { Engine::Async::Start(StartAfterYieldAsync(), _tasks); }

Engine::Task GameTutorial::StartAfterYieldAsync() {
    co_await Engine::NextFrame();
    EventBus<Services::Events::ShowTutorialEvent>::RaiseRegistrationInfo({});
    _currentState = _allStates.front().get();
    _currentState->OnStart();
}

void GameTutorial::Disable() {
    // Ending the lifetime drops a start still waiting for its frame, which would otherwise raise
    // ShowTutorialEvent after the hide below.
    _tasks.End();
    _tasks.Renew();
    EventBus<Services::Events::HideTutorialEvent>::RaiseRegistrationInfo({});
    // Null when disabled before the first lesson began.
    if (_currentState) _currentState->OnStop();
}

void GameTutorial::SwitchStateWhere(StateKindTest isKind) {
    const auto found =
        std::find_if(_allStates.begin(), _allStates.end(), [isKind](const auto& state) { return isKind(*state); });
    FSM::BaseTutorState* next = found == _allStates.end() ? nullptr : found->get();
    // The old lesson detaches before the new one attaches, so the two never listen together. With
    // no match the running lesson still stops and _currentState becomes null.
    if (_currentState) _currentState->OnStop();
    _currentState = next;
    if (next) next->OnStart();
}

}  // namespace Gameplay::Tutorial
