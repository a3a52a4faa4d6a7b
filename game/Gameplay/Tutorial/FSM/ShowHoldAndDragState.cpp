// The drag lesson: waits for units sent to an adjacent node.
#include "Gameplay/Tutorial/FSM/ShowHoldAndDragState.h"

#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"

namespace Gameplay::Tutorial::FSM {

void ShowHoldAndDragState::OnStart() {
    _tutorial.MapInfo().MoveUnitsEvent().Add(this, &ShowHoldAndDragState::OnMoveUnitsHandler);
    AnnounceStage(UI::Tutorial::TutorialType::DRAG);
}

void ShowHoldAndDragState::OnStop() {
    _tutorial.MapInfo().MoveUnitsEvent().Remove(this, &ShowHoldAndDragState::OnMoveUnitsHandler);
}

void ShowHoldAndDragState::OnMoveUnitsHandler() { _context.SwitchState<ShowUnitUpgradeState>(); }

}  // namespace Gameplay::Tutorial::FSM
