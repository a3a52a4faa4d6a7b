#pragma once
// The first lesson: send units from a node to a neighbouring node. It ends at the first move
// straight to an adjacent node and hands over to the upgrade lesson.
#include "Gameplay/Tutorial/FSM/BaseTutorState.h"

namespace Gameplay::Tutorial::FSM {

class ShowHoldAndDragState final : public BaseTutorState {
public:
    using BaseTutorState::BaseTutorState;

    void OnStart() override;
    void OnStop() override;

private:
    void OnMoveUnitsHandler();
};

}  // namespace Gameplay::Tutorial::FSM
