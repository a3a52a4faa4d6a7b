// The group attack lesson: waits for a send along a path that takes a node, then ends the lessons.
#include "Gameplay/Tutorial/FSM/ShowGroupAttackState.h"

namespace Gameplay::Tutorial::FSM {

using Core::TutorialType;

void ShowGroupAttackState::OnStart() {
    _tutorial.MapInfo().MoveGroupUnitsEvent().Add(this, &ShowGroupAttackState::OnMoveGroupUnitsHandler);
    _tutorial.MapInfo().NodeTakenEvent().Add(this, &ShowGroupAttackState::OnNodeTakenHandler);
    AnnounceStage(TutorialType::GROUP_ATTACK);
}

void ShowGroupAttackState::OnStop() {
    _tutorial.MapInfo().MoveGroupUnitsEvent().Remove(this, &ShowGroupAttackState::OnMoveGroupUnitsHandler);
    _tutorial.MapInfo().NodeTakenEvent().Remove(this, &ShowGroupAttackState::OnNodeTakenHandler);
    StopAwaiting();
}

void ShowGroupAttackState::OnMoveGroupUnitsHandler() { AwaitResult(TutorialType::GROUP_ATTACK, SEND_RESULT_SECONDS); }

void ShowGroupAttackState::OnNodeTakenHandler(int, Core::RaceType owner) {
    if (!IsAwaiting() || !IsPlayers(owner)) return;
    OnStop();
    AnnounceStage(TutorialType::NONE);
}

}  // namespace Gameplay::Tutorial::FSM
