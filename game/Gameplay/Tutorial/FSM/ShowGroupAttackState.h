#pragma once
// The last lesson: send units over several nodes at once. It is learnt when a send along a path
// takes a node for the player: then it stops listening and announces NONE, and it stays current
// afterwards. A send along a path that takes nothing is reported as a failed try.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

namespace Gameplay::Tutorial::FSM {

class ShowGroupAttackState final : public BaseTutorState {
public:
    using BaseTutorState::BaseTutorState;

    void OnStart() override;
    // Detaches the handlers if the lesson is stopped before it was learnt, so no map event
    // reaches a disabled tutorial.
    void OnStop() override;

private:
    void OnMoveGroupUnitsHandler();
    void OnNodeTakenHandler(int node, Core::RaceType owner);
};

}  // namespace Gameplay::Tutorial::FSM
