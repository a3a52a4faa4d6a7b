#pragma once
// The tutorial level's lessons as a small state machine: drag, upgrade, group attack, in that
// order. Each lesson announces its stage to the hints and waits until the gesture it teaches has
// done its work on the map (a node taken, an upgrade started, a node taken by a send along a
// path); a gesture that did not work is answered with TutorialStepFailedEvent, and the lesson
// waits for another try. The level itself plays on as usual meanwhile.
//
// A plain object owned by the tutorial level's driver: ActiveAsync() when play starts, Disable()
// when the level is decided. It owns its three lessons; it does not own the map.
#include "Gameplay/Map/IMapControllerInfo.h"
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"
#include "Gameplay/Tutorial/FSM/ITutorContextSwitcher.h"
#include "Gameplay/Tutorial/ITutorial.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"

#include <memory>
#include <vector>

namespace Gameplay::Tutorial {

class GameTutorial final : public FSM::ITutorContextSwitcher, public ITutorial {
public:
    // Builds the lessons for the player of `playerRace`; nothing is raised yet.
    GameTutorial(IMapControllerInfo& mapInfo, Core::RaceType playerRace);
    ~GameTutorial() override;
    GameTutorial(const GameTutorial&) = delete;
    GameTutorial& operator=(const GameTutorial&) = delete;

    // Returns at once; on the next frame raises ShowTutorialEvent and starts the first lesson, so
    // both follow whatever the caller raises right after this call.
    void ActiveAsync();
    // Raises HideTutorialEvent and stops the running lesson (which stays current). A start still
    // waiting for its frame is dropped: a disabled tutorial never shows itself again.
    void Disable();

    IMapControllerInfo& MapInfo() const override { return _mapInfo; }
    Core::RaceType PlayerRace() const override { return _playerRace; }
    // The running lesson, or null before the start.
    const FSM::BaseTutorState* CurrentState() const { return _currentState; }

protected:
    void SwitchStateWhere(StateKindTest isKind) override;

private:
    Engine::Task StartAfterYieldAsync();

    IMapControllerInfo& _mapInfo;
    Core::RaceType _playerRace;
    std::vector<std::unique_ptr<FSM::BaseTutorState>> _allStates;
    FSM::BaseTutorState* _currentState = nullptr;
    Engine::Lifetime _tasks;
};

}  // namespace Gameplay::Tutorial
