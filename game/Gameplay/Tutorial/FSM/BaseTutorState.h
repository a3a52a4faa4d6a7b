#pragma once
// One lesson of the tutorial. A lesson listens to one map event while it runs and announces its
// stage to the hint display when it starts.
#include "Gameplay/Tutorial/FSM/ITutorContextSwitcher.h"
#include "Gameplay/Tutorial/ITutorial.h"
#include "Gameplay/UI/Tutorial/TutorialType.h"

namespace Gameplay::Tutorial::FSM {

class BaseTutorState {
public:
    BaseTutorState(ITutorContextSwitcher& context, ITutorial& tutorial);
    virtual ~BaseTutorState() = default;
    BaseTutorState(const BaseTutorState&) = delete;
    BaseTutorState& operator=(const BaseTutorState&) = delete;

    virtual void OnStart() = 0;
    // Detaches the lesson from its map event; safe to repeat.
    virtual void OnStop() = 0;

protected:
    // Raises ChangeTutorialStageEvent for `stage`.
    static void AnnounceStage(UI::Tutorial::TutorialType stage);

    ITutorContextSwitcher& _context;
    ITutorial& _tutorial;
};

}  // namespace Gameplay::Tutorial::FSM
