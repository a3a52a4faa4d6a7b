#pragma once
// The first lesson: send units from a node to a neighbouring node. It is learnt when a send
// straight to a neighbour takes that node for the player, and hands over to the upgrade lesson;
// a send that takes nothing is reported as a failed try and the lesson waits on. Since it ends on
// a node taken, the player owns two nodes when the group lesson comes.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

namespace Gameplay::Tutorial::FSM {

class ShowHoldAndDragState final : public BaseTutorState {
public:
    using BaseTutorState::BaseTutorState;

    void OnStart() override;
    void OnStop() override;

private:
    void OnMoveUnitsHandler();
    void OnNodeTakenHandler(int node, Core::RaceType owner);
};

}  // namespace Gameplay::Tutorial::FSM
