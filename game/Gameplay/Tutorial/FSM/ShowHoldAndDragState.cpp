// The drag lesson: waits for a send to an adjacent node that takes it.
#include "Gameplay/Tutorial/FSM/ShowHoldAndDragState.h"

#include "Gameplay/Tutorial/FSM/ShowUnitUpgradeState.h"

namespace Gameplay::Tutorial::FSM {

using Core::TutorialType;

// The lesson is driven by two map events that work as a pair: a send starts a wait through
// AwaitResult, and a node taken by the player during that wait switches to the upgrade lesson.
// OnStop removes exactly the two handlers added here and ends the wait.
void ShowHoldAndDragState::OnStart() {
    _tutorial.MapInfo().MoveUnitsEvent().Add(this, &ShowHoldAndDragState::OnMoveUnitsHandler);
    _tutorial.MapInfo().NodeTakenEvent().Add(this, &ShowHoldAndDragState::OnNodeTakenHandler);
    AnnounceStage(TutorialType::DRAG);
}

void ShowHoldAndDragState::OnStop() {
    _tutorial.MapInfo().MoveUnitsEvent().Remove(this, &ShowHoldAndDragState::OnMoveUnitsHandler);
    _tutorial.MapInfo().NodeTakenEvent().Remove(this, &ShowHoldAndDragState::OnNodeTakenHandler);
    StopAwaiting();
}

void ShowHoldAndDragState::OnMoveUnitsHandler() { AwaitResult(TutorialType::DRAG, SEND_RESULT_SECONDS); }

void ShowHoldAndDragState::OnNodeTakenHandler(int, Core::RaceType owner) {
    // Captures with no send pending, or by another race, are ignored. The switch runs this
    // lesson's OnStop before it returns, while NodeTakenEvent is still being handled.
    if (IsAwaiting() && IsPlayers(owner)) _context.SwitchState<ShowUnitUpgradeState>();
}

}  // namespace Gameplay::Tutorial::FSM
