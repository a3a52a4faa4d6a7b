#pragma once
// One lesson of the tutorial. A lesson listens to the map while it runs, announces its stage to
// the hint display when it starts, and judges each try of its gesture by what it did: a try that
// has not done its work within the time a result takes is reported with TutorialStepFailedEvent,
// so the hint can say what to try instead, and the lesson waits for the next try.
#include "Core/TutorialType.h"
#include "Gameplay/Tutorial/FSM/ITutorContextSwitcher.h"
#include "Gameplay/Tutorial/ITutorial.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"

namespace Gameplay::Tutorial::FSM {

class BaseTutorState {
public:
    // A send on the tutorial's board lands its last unit well within this from leaving (a full
    // node's share in waves, over two hops): a send that has taken nothing by then has failed.
    static constexpr float SEND_RESULT_SECONDS = 4.0f;

    BaseTutorState(ITutorContextSwitcher& context, ITutorial& tutorial);
    virtual ~BaseTutorState();
    BaseTutorState(const BaseTutorState&) = delete;
    BaseTutorState& operator=(const BaseTutorState&) = delete;

    virtual void OnStart() = 0;
    // Detaches the lesson from its map events and stops judging a try; safe to repeat.
    virtual void OnStop() = 0;

protected:
    // Raises ChangeTutorialStageEvent for `stage`.
    static void AnnounceStage(Core::TutorialType stage);
    // A try of `stage`'s gesture was made: unless the wait is stopped within `seconds` (the lesson
    // learnt or left), TutorialStepFailedEvent is raised for `stage`. A new try waits afresh.
    void AwaitResult(Core::TutorialType stage, float seconds);
    void StopAwaiting();
    // Whether a try is being judged.
    bool IsAwaiting() const { return _isAwaiting; }
    // Whether a node that changed hands to `owner` was taken by the player.
    bool IsPlayers(Core::RaceType owner) const { return owner == _tutorial.PlayerRace(); }

    ITutorContextSwitcher& _context;
    ITutorial& _tutorial;

private:
    Engine::Task ReportFailureAfterAsync(Core::TutorialType stage, float seconds);

    Engine::Lifetime _awaiting;  // of the try being judged
    bool _isAwaiting = false;
};

}  // namespace Gameplay::Tutorial::FSM
