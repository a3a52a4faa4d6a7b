#pragma once
// The last lesson: send units over several nodes at once. At the first move along a path it
// stops listening and announces NONE, which clears the hints; it stays current afterwards.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

namespace Gameplay::Tutorial::FSM {

class ShowGroupAttackState final : public BaseTutorState {
public:
    using BaseTutorState::BaseTutorState;

    void OnStart() override;
    // Detaches the handler if the lesson is stopped before it was learnt, so no map event reaches
    // a disabled tutorial.
    void OnStop() override;

private:
    void OnMoveGroupUnitsHandler();
};

}  // namespace Gameplay::Tutorial::FSM
